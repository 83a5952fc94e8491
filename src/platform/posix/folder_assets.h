#pragma once

#include "platform/assets.h"

#include <filesystem>

namespace platform {

/// Assets in folders on the disk, laid over one another: the first folder that has a file supplies it.
/// A path that would lead out of the folders names no file.
class FolderAssets : public Assets {
public:
    explicit FolderAssets(std::vector<std::filesystem::path> folders) : m_folders(std::move(folders)) {}

    /// The game's own folders, found from the running program whatever the working folder is.
    static std::vector<std::filesystem::path> GameFolders();
    /// tests/assets and what was baked from it; only a build folder has them.
    static std::vector<std::filesystem::path> TestFolders();

    std::optional<std::string> Read(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    std::vector<std::filesystem::path> m_folders;
};

}  // namespace platform
