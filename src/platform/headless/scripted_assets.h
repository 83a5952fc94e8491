#pragma once

#include "platform/posix/folder_assets.h"

#include <functional>
#include <map>
#include <mutex>

namespace platform {

/// The assets on the disk, with files that a test has put over them in memory.
class ScriptedAssets : public FolderAssets {
public:
    using FolderAssets::FolderAssets;

    void Put(std::string path, std::string content);

    std::optional<std::string> Read(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string, std::less<>> m_files;
};

}  // namespace platform
