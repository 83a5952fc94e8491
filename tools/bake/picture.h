#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace bake {

class Cache;

/// One SVG file under images/.
struct Picture {
    std::string path;  // the resource path, "images/ui/star"
    std::filesystem::path file;
    std::string key;  // of the file's content
    int width = 0;
    int height = 0;
    std::optional<std::array<int, 4>> slice;  // left, top, right, bottom, from the root's `data-slice`
    bool hollow = false;                      // from its `data-hollow`

    /// Throws, naming the file, when its root element gives no size or a bad slice.
    static Picture Read(const std::filesystem::path& assets, const std::filesystem::path& file);

    /// Small pictures share their folder's atlas and are baked at two densities; big ones stand alone at one.
    bool FitsAtlas() const;

    /// The PNG file of the picture, at twice its size when it goes into an atlas.
    std::filesystem::path Rasterise(const Cache& cache) const;
};

}  // namespace bake
