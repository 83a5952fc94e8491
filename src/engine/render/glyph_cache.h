#pragma once

#include "engine/math.h"
#include "platform/device.h"
#include "platform/draw_list.h"

#include <cstddef>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

/// The glyphs that have been drawn, packed in rows on a few textures. When those are full it starts again.
class GlyphCache {
public:
    struct Glyph {
        platform::TextureId texture = platform::kNoTexture;  // none for a blank
        Rect area;                                           // from the pen, in ems
        Vec2 uvTopLeft;
        Vec2 uvBottomRight;
    };

    explicit GlyphCache(const platform::Device& device) : m_device(device) {}
    ~GlyphCache() { Clear(); }
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    void BeginFrame();

    /// The pixel size to draw glyphs with that appear `size` canvas units high. Only a few sizes are used.
    int PixelSizeFor(float size) const;
    /// `font` must outlive the cache. `outline` is in ems.
    const Glyph& Get(std::string_view font, int pixelSize, char32_t character, float outline);

    std::size_t BytesInUse() const;

private:
    Glyph Rasterise(std::string_view font, int pixelSize, char32_t character, float outlinePixels);
    void MakeRoom(int width, int height);
    void Clear();

    platform::Device m_device;
    std::map<std::tuple<char32_t, int, int, std::string_view>, Glyph> m_glyphs;
    std::vector<platform::TextureId> m_pages;
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
};

}  // namespace engine
