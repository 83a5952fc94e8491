#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bake {

/// A name for `content` that changes whenever the content or the baker's output format does.
std::string ContentKey(std::string_view content);

std::string ReadFile(const std::filesystem::path& file);

/// Finished work, named by its content key. Several builds may share one cache at the same time.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    std::filesystem::path PathOf(const std::string& name) const { return m_folder / name; }
    bool Has(const std::string& name) const;

    /// The file or folder `name`. When it is missing, `make` creates it at the path it is given.
    std::filesystem::path Get(const std::string& name,
                              const std::function<void(const std::filesystem::path&)>& make) const;

private:
    std::filesystem::path m_folder;
};

}  // namespace bake
