#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

struct LineMetrics {
    float ascent = 0;   // above the baseline
    float descent = 0;  // below the baseline, positive
    float lineHeight = 0;
};

/// How much of each pixel a glyph covers, rows from the top down. Empty for a blank.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top edge
    std::vector<std::uint8_t> coverage;
};

/// Measures and draws the glyphs of the game's fonts, "serif" and "slab". A size is that of the font's em.
///
/// Measures are unhinted and grow exactly with the size, so text wraps alike in every window; they are cached and
/// cheap. An unknown font measures 0 and draws nothing.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual bool HasFont(std::string_view font) = 0;
    virtual LineMetrics Metrics(std::string_view font, float size) = 0;
    virtual float Advance(std::string_view font, float size, char32_t character) = 0;
    virtual float Kerning(std::string_view font, float size, char32_t left, char32_t right) = 0;

    /// The glyph, grown by `outline` pixels on every side (solid, to be drawn under the plain glyph). Not cached.
    virtual GlyphBitmap Rasterise(std::string_view font, int pixelSize, char32_t character, float outline) = 0;
};

}  // namespace platform
