/*
 * Reads vectors, colours and switches from attribute text, and returns nothing when a text is not
 * wholly in the expected form.
 */
#include "engine/templates/values.h"

#include "engine/text_utils.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Vec2> ParseVec2(std::string_view text) {
    const std::vector<std::string> words = Words(text);
    if (words.empty() || words.size() > 2) {
        return std::nullopt;
    }
    // A single word is both front and back, so "3" gives {3, 3}.
    const std::optional<float> x = ParseFloat(words.front());
    const std::optional<float> y = ParseFloat(words.back());
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hex digit.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Adds an opaque alpha byte, so "#102030" becomes 0x102030FF and both lengths share the
        // shifts below.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<bool> ParseSwitch(std::string_view text) {
    return text == "0" || text == "1" ? std::optional(text == "1") : std::nullopt;
}

}  // namespace engine
