/*
 * Finds assets by relative path in a list of folders, where earlier folders hide later ones. Read
 * and Exists both go through Locate, so they agree on which file a path means, while List merges
 * the names from all the folders. Trouble in locating or reading a file is reported as its
 * absence.
 */
#include "platform/posix/folder_assets.h"

#include "platform/posix/disk.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path ShareFolder() {
    // Goes up from the program's own folder: a program at /opt/game/bin/run gives
    // /opt/game/share/mirevale.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "mirevale";
}

bool StaysInside(const fs::path& path) {
    // An absolute path would replace the folder it is joined to. Only a whole ".." component is
    // refused, so a name such as "a..b" is fine.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::vector<fs::path> FolderAssets::GameFolders() {
    return {ShareFolder() / "assets", ShareFolder() / "baked"};
}

std::vector<fs::path> FolderAssets::TestFolders() {
    return {ShareFolder() / "test-assets", ShareFolder() / "test-baked"};
}

std::optional<fs::path> FolderAssets::Locate(std::string_view path) const {
    if (!StaysInside(path))
        return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : m_folders)
        if (fs::path file = folder / path; fs::is_regular_file(file, ignored))
            return file;
    return std::nullopt;
}

std::optional<std::string> FolderAssets::Read(std::string_view path) const {
    const auto file = Locate(path);
    // A file may be found and still fail to open or read; that counts as no asset and doesn't
    // reach the caller as an exception.
    try {
        return file ? Disk().Read(*file) : std::nullopt;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool FolderAssets::Exists(std::string_view path) const {
    return Locate(path).has_value();
}

std::vector<std::string> FolderAssets::List(std::string_view folder) const {
    if (!StaysInside(folder))
        return {};
    // The set lists a path once even if several folders have it, and puts the result in order.
    std::set<std::string> paths;
    std::error_code ignored;
    // A root without this folder gives an empty iteration, not an exception.
    for (const fs::path& root : m_folders)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
            if (entry.is_regular_file(ignored))
                paths.insert(entry.path().lexically_relative(root).generic_string());
    return {paths.begin(), paths.end()};
}

}  // namespace platform
