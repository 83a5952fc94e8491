#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Assets;
}

namespace engine {

/// Where a picture lies in the baked pages. Lengths are in canvas units, measured from the picture's TOP left.
struct SpriteData {
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };
    struct Area {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };

    std::string path;  // "images/ui/star"
    std::string name;  // "star"
    float width = 0;   // the native size
    float height = 0;
    Borders slice;        // all 0 unless it is a nine-slice, which is never trimmed
    bool hollow = false;  // a nine-slice whose middle is not drawn
    Area trim;            // the part of the native rectangle that has pixels; the rest is transparent
    int page = 0;
    Area uv;  // where `trim` lies in the page, from 0 to 1, at every density
};

/// One baked bitmap: an atlas, or a big picture on its own.
struct SpritePage {
    std::string file;
    std::string doubleFile;  // the same at twice the density; empty when there is none
    int width = 0;
    int height = 0;
};

/// Every picture of the game, read once from the manifests that tools/bake writes. It needs no pixels, so a run that
/// draws nothing decodes nothing. What it hands out lives as long as it does.
class SpriteCatalog {
public:
    /// Throws `std::runtime_error`, naming the file and line, when a manifest is malformed.
    explicit SpriteCatalog(const platform::Assets& assets);

    /// Null when there is no such picture.
    const SpriteData* Find(std::string_view path) const;

    /// The pictures directly in a folder ("images/ui"), by name.
    std::vector<const SpriteData*> List(std::string_view folder) const;

    const std::vector<SpritePage>& pages() const { return m_pages; }

private:
    void ReadManifest(const std::string& file, const std::string& text);

    std::map<std::string, SpriteData, std::less<>> m_sprites;
    std::vector<SpritePage> m_pages;
};

}  // namespace engine
