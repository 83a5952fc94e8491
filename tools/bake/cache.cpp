/*
 * Keeps finished work in a folder under names made from content, so a changed input gets a new
 * name and nothing is overwritten. Get makes what is missing under a lock and renames it into
 * place when it is complete.
 */
#include "cache.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int kFormatVersion = 1;  // raise it when the same pictures should bake differently

/// Keeps other threads and processes from making the same thing at the same time.
class Lock {
public:
    // flock belongs to the opened file, and each Lock opens its own, so threads of one process
    // exclude each other too.
    explicit Lock(const fs::path& file) : m_descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (m_descriptor < 0 || flock(m_descriptor, LOCK_EX) != 0)
            throw std::runtime_error(fmt::format("{}: cannot be locked", file.string()));
    }
    ~Lock() { close(m_descriptor); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    int m_descriptor;
};

}  // namespace

std::string ContentKey(std::string_view content) {
    return fmt::format("{:016x}{}", std::hash<std::string_view>{}(content), kFormatVersion);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

Cache::Cache(fs::path folder) : m_folder(std::move(folder)) {
    fs::create_directories(m_folder / "locks");
}

bool Cache::Has(const std::string& name) const {
    return fs::exists(PathOf(name));
}

fs::path Cache::Get(const std::string& name, const std::function<void(const fs::path&)>& make) const {
    if (!Has(name)) {
        const Lock lock(m_folder / "locks" / name);
        // Another holder of the lock may have made it during the wait.
        if (!Has(name)) {
            const fs::path unfinished = PathOf(name + ".unfinished");
            // A run that was cut short can have left this behind. If make throws, the name stays
            // missing and the next call starts afresh.
            fs::remove_all(unfinished);
            make(unfinished);
            fs::rename(unfinished, PathOf(name));
        }
    }
    return PathOf(name);
}

}  // namespace bake
