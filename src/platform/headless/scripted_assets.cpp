/*
 * Looks in the files held in memory first and falls back to the folders on the disk, while `List`
 * merges both. One mutex guards the map.
 */
#include "platform/headless/scripted_assets.h"

#include <algorithm>

namespace platform {

void ScriptedAssets::Put(std::string path, std::string content) {
    const std::lock_guard lock(m_mutex);
    m_files.insert_or_assign(std::move(path), std::move(content));
}

std::optional<std::string> ScriptedAssets::Read(std::string_view path) const {
    const std::lock_guard lock(m_mutex);
    const auto file = m_files.find(path);
    return file != m_files.end() ? file->second : FolderAssets::Read(path);
}

bool ScriptedAssets::Exists(std::string_view path) const {
    const std::lock_guard lock(m_mutex);
    return m_files.contains(path) || FolderAssets::Exists(path);
}

std::vector<std::string> ScriptedAssets::List(std::string_view folder) const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> paths = FolderAssets::List(folder);
    // The added separator turns "music" into "music/", so that "musicbox/a.ogg" does not match.
    const std::string prefix = (std::filesystem::path(folder) / "").string();
    // A path also on the disk is left to the folder listing. The call must name the base class:
    // this class's own `Exists` would lock the mutex again.
    for (const auto& [path, content] : m_files)
        if (path.starts_with(prefix) && !FolderAssets::Exists(path))
            paths.push_back(path);
    std::ranges::sort(paths);
    return paths;
}

}  // namespace platform
