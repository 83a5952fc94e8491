#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The file operations that saving is made of. Each throws `std::system_error` when the disk refuses; they are virtual
/// so that a test can make any one of them fail.
class Disk {
public:
    virtual ~Disk() = default;

    /// None when there is no such file.
    virtual std::optional<std::string> Read(const std::filesystem::path& file);
    virtual void Write(const std::filesystem::path& file, std::string_view bytes);
    /// Waits until a file's bytes, or a folder's names, would survive a power cut.
    virtual void Sync(const std::filesystem::path& fileOrFolder);
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

/// An open file, closed when this goes. Throws `std::system_error` when it cannot be opened.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

}  // namespace platform
