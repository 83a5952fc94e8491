#pragma once

#include "engine/math.h"
#include "engine/widgets/text.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The height of a capital letter in both fonts, in ems. Lines are centred by it, which is what the eye does.
inline constexpr float kCapHeight = 0.71f;

struct PlacedGlyph {
    char32_t character = 0;
    std::optional<Color> color;  // from a colour span
    Vec2 pen;                    // on the baseline
};

/// Where the glyphs of a text go in a rectangle.
struct TextLayout {
    TextLayout(std::string_view markup, const TextStyle& style, const Rect& rectangle);

    Rect area;
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    Vec2 extent;
    bool overflows = false;
};

/// A text's characters with their colours, without the tags.
std::vector<PlacedGlyph> ReadMarkup(std::string_view markup);

std::string_view FontName(Font font);

}  // namespace engine
