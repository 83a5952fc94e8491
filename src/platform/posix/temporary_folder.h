/*
 * Makes a uniquely named folder under the system's temporary directory and ties its life to one
 * object, which cannot be copied, so two owners never remove the same folder.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace platform {

/// A new, empty folder, removed with its contents when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "mirevale-XXXXXX";
        // mkdtemp writes the unique letters over the X's in place, so the path is kept only after
        // it succeeds.
        if (!mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), name);
        m_path = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace platform
