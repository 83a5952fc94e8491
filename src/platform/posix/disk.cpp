/*
 * Wraps the system calls that saving and loading need, turning their failures into exceptions.
 * Read, Write and Sync each open the file for themselves through OpenFile, so the descriptor is
 * closed even when a later call throws. Write doesn't wait for the disk; a caller that needs the
 * bytes to last must call Sync afterwards.
 */
#include "platform/posix/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Runs a system call again when a signal cut it short, and throws when it fails.
template <typename Call>
auto Checked(const fs::path& path, Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), path.string());
    return result;
}

}  // namespace

// The descriptor isn't passed on to programs that this one starts. The mode matters only when the
// flags create the file, and the umask narrows it.
OpenFile::OpenFile(const fs::path& path, int flags)
    : m_descriptor(Checked(path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}

OpenFile::~OpenFile() {
    close(m_descriptor);
}

std::optional<std::string> Disk::Read(const fs::path& file) {
    if (!fs::exists(file))
        return std::nullopt;
    const OpenFile source(file, O_RDONLY);
    std::string bytes;
    // The size is only a hint to save reallocations; the loop reads until a count of zero marks
    // the end.
    bytes.reserve(fs::file_size(file));
    char buffer[1 << 16];
    while (const auto count = Checked(file, [&] { return read(source.descriptor(), buffer, sizeof buffer); }))
        bytes.append(buffer, count);
    return bytes;
}

void Disk::Write(const fs::path& file, std::string_view bytes) {
    const OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC);
    // One call may write less than it was given: if 60 of 100 bytes go out, the view moves on and
    // the next call gets the other 40.
    while (!bytes.empty())
        bytes.remove_prefix(Checked(file, [&] { return write(target.descriptor(), bytes.data(), bytes.size()); }));
}

void Disk::Sync(const fs::path& fileOrFolder) {
    // Opened for reading only, since a folder can't be opened for writing.
    const OpenFile target(fileOrFolder, O_RDONLY);
    Checked(fileOrFolder, [&] { return fsync(target.descriptor()); });
}

// Replaces a file that already has the new name.
void Disk::Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
}

}  // namespace platform
