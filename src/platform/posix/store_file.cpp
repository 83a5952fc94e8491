/*
 * Saves the store's values as a checked text and loads them back. Encode puts a header with a hash
 * before the length-prefixed fields, and Decode accepts only bytes whose header matches. Save
 * builds the new file under a third name and then moves files by renaming, so a half-written file
 * never bears a name that Load reads. Load tries the current file first and then the previous one,
 * and notes whether the current one was good for the next Save.
 */
#include "platform/posix/store_file.h"

#include "platform/log.h"
#include "platform/posix/disk.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <optional>

namespace platform {
namespace {

constexpr const char* kUnfinishedName = "store.unfinished";

/// The first line of a file, which vouches for the rest (64-bit FNV-1a).
std::string HeaderFor(std::string_view body) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char byte : body)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001B3;
    return fmt::format("mirevale-store 1 {:016x}\n", hash);
}

/// Keys and values alternate, each as its length, a colon, its bytes and a line break.
std::string Encode(const StoreValues& values) {
    std::string body;
    // The key "a" with the value "xy" becomes "1:a", a line break, "2:xy" and a line break. Since
    // lengths are given, keys and values may hold colons and line breaks themselves.
    for (const auto& [key, value] : values)
        body += fmt::format("{}:{}\n{}:{}\n", key.size(), key, value.size(), value);
    return HeaderFor(body) + body;
}

// Cuts one field off the front of the body, or gives none and leaves the body as it was.
std::optional<std::string> TakeField(std::string_view& body) {
    std::size_t length = 0;
    const auto [colon, error] = std::from_chars(body.data(), body.data() + body.size(), length);
    const auto start = static_cast<std::size_t>(colon - body.data()) + 1;
    // The length must leave room for the closing line break. For "1:a" and its break, size is 4
    // and start 2, so length 1 is below 2 and passes. Subtracting, not adding, keeps a huge length
    // from overflowing.
    if (error != std::errc() || start > body.size() || length >= body.size() - start)
        return std::nullopt;
    std::string field(body.substr(start, length));
    body.remove_prefix(start + length + 1);
    return field;
}

std::optional<StoreValues> Decode(std::string_view bytes) {
    // Without a line break find gives npos, and adding 1 wraps to 0: the whole text is taken as
    // body and the header check turns it down.
    std::string_view body = bytes.substr(bytes.find('\n') + 1);
    if (!bytes.starts_with(HeaderFor(body)))
        return std::nullopt;
    StoreValues values;
    while (!body.empty()) {
        auto key = TakeField(body);
        auto value = TakeField(body);
        if (!key || !value)
            return std::nullopt;
        values[std::move(*key)] = std::move(*value);
    }
    return values;
}

}  // namespace

StoreFile::StoreFile(std::filesystem::path folder, Disk& disk) : m_folder(std::move(folder)), m_disk(disk) {}

StoreValues StoreFile::Load() {
    for (const std::string name : {kCurrentName, kPreviousName}) {
        const auto bytes = m_disk.Read(m_folder / name);
        if (!bytes)
            continue;
        if (auto values = Decode(*bytes)) {
            m_currentIsGood = name == kCurrentName;
            return std::move(*values);
        }
        Warn(fmt::format("{} is damaged and has been set aside", (m_folder / name).string()));
        std::error_code ignored;
        // Should this rename fail, m_currentIsGood is still false, so Save won't move the damaged
        // file over the previous one.
        std::filesystem::rename(m_folder / name, m_folder / (name + ".damaged"), ignored);
    }
    // Reached when neither file exists or neither could be decoded; the store then starts empty.
    return {};
}

void StoreFile::Save(const StoreValues& values) {
    m_disk.Write(m_folder / kUnfinishedName, Encode(values));
    // The bytes must be on the disk before the renames, or a power cut could leave the current
    // name on an incomplete file.
    m_disk.Sync(m_folder / kUnfinishedName);
    // The current file may be missing although the flag is set, when an earlier save failed
    // between the two renames. The previous file then holds the good values and stays as it is.
    if (m_currentIsGood && std::filesystem::exists(m_folder / kCurrentName))
        m_disk.Rename(m_folder / kCurrentName, m_folder / kPreviousName);
    m_disk.Rename(m_folder / kUnfinishedName, m_folder / kCurrentName);
    m_currentIsGood = true;
    // Makes the renames themselves last; syncing the file covered only its contents.
    m_disk.Sync(m_folder);
}

}  // namespace platform
