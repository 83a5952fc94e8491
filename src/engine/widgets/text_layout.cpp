/*
 * Places the glyphs of a marked-up text in a rectangle, shrinking the font until they fit or the
 * smallest size is reached. The constructor strips the tags with `ReadMarkup` and hands the
 * characters to `LineBreaker`, which measures them once in ems, so that trying another font size
 * needs no new measuring. Pens are computed after the size is settled, line by line from the top.
 */
#include "engine/widgets/text_layout.h"

#include "engine/scene.h"
#include "engine/templates/values.h"
#include "engine/text_utils.h"
#include "platform/device.h"
#include "platform/typesetter.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kLineHeight = 1.18f;  // ems
constexpr float kDefaultMinSizeShare = 0.6f;
constexpr float kShrinkStep = 0.97f;
constexpr float kMeasuringSize = 100;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Line {
    std::size_t begin;
    std::size_t end;
    float width;  // ems
};

/// Measures a text once, in ems, and breaks it into lines for any width.
class LineBreaker {
public:
    // `m_pens` starts with a 0 and gains one entry per glyph: entry i is where glyph i begins, and
    // the last one is the whole length. `Width` is then one subtraction, even up to the end of the
    // text. Kerning counts towards the left glyph of a pair.
    LineBreaker(const std::vector<PlacedGlyph>& glyphs, Font font) : m_glyphs(glyphs) {
        platform::Typesetter& typesetter = Device().typesetter;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            float advance = typesetter.Advance(FontName(font), kMeasuringSize, At(i));
            if (i + 1 < glyphs.size()) {
                advance += typesetter.Kerning(FontName(font), kMeasuringSize, At(i), At(i + 1));
            }
            m_pens.push_back(m_pens.back() + advance / kMeasuringSize);
        }
    }

    float Width(std::size_t begin, std::size_t end) const { return m_pens[end] - m_pens[begin]; }

    /// A word wider than `limit` gets a line of its own, which is then too wide.
    std::vector<Line> Break(float limit) const {
        std::vector<Line> lines;
        std::size_t begin = 0;
        std::size_t lastBreak = 0;
        for (std::size_t i = 0; i < m_glyphs.size(); ++i) {
            if (At(i) == '\n') {
                lines.push_back(MakeLine(begin, i));
                begin = i + 1;
                continue;
            }
            // Spaces may hang over the limit, since `MakeLine` cuts them off. The test on
            // `lastBreak` rejects a break that an earlier line has used up. With glyphs of 1 em
            // and a limit of 5, "aaa bbb" goes over at the second b: the line ends at 4, is
            // trimmed to "aaa", and the next begins at 4.
            if (At(i) != ' ' && Width(begin, i + 1) > limit && lastBreak > begin) {
                lines.push_back(MakeLine(begin, lastBreak));
                begin = lastBreak;
            }
            if (MayBreakAfter(i)) {
                lastBreak = i + 1;
            }
        }
        // Runs for an empty text too, so the caller has at least one line to take the maximum of.
        lines.push_back(MakeLine(begin, m_glyphs.size()));
        return lines;
    }

private:
    char32_t At(std::size_t index) const { return index < m_glyphs.size() ? m_glyphs[index].character : 0; }

    bool MayBreakAfter(std::size_t index) const {
        // French sets a space before these marks, and they still belong to their word.
        constexpr std::u32string_view kClinging = U"!?:;»—";
        if (At(index) == ' ') {
            return kClinging.find(At(index + 1)) == std::u32string_view::npos && (index == 0 || At(index - 1) != U'«');
        }
        return At(index) == '-' && index > 0 && At(index - 1) != ' ';
    }

    Line MakeLine(std::size_t begin, std::size_t end) const {
        while (end > begin && At(end - 1) == ' ') {
            --end;
        }
        return {begin, end, Width(begin, end)};
    }

    const std::vector<PlacedGlyph>& m_glyphs;
    std::vector<float> m_pens{0};
};

/// Where a stretch of `length` starts between `min` and `max`, for the alignments 0 (at `min`), 1 and 2 (at `max`).
float AlignedStart(float min, float max, float length, int alignment) {
    return Lerp(min, max - length, static_cast<float>(alignment) / 2);
}

}  // namespace

TextLayout::TextLayout(std::string_view markup, const TextStyle& style, const Rect& rectangle) : area(rectangle) {
    const std::vector<PlacedGlyph> characters = ReadMarkup(markup);
    const LineBreaker breaker(characters, style.font);
    const float lineStep = kLineHeight * style.lineSpacing;
    const Vec2 size = area.Size();
    // Without a width neither side sets a limit, even if there is a height.
    const Vec2 room{size.x > 0 ? size.x : kUnlimited, size.x > 0 && size.y > 0 ? size.y : kUnlimited};
    const float minSize = std::min(style.size, style.minSize > 0 ? style.minSize : style.size * kDefaultMinSizeShare);

    std::vector<Line> lines;
    // The limit in ems grows as the font shrinks, so lines are broken afresh at each size: 200
    // units hold 5 ems at size 40 and 6.25 at 32. The `max` makes the last try land exactly on
    // `minSize`, which ends the loop.
    for (fontSize = style.size;; fontSize = std::max(fontSize * kShrinkStep, minSize)) {
        lines = breaker.Break(style.wrap ? room.x / fontSize : kUnlimited);
        extent =
            Vec2{std::ranges::max(lines, {}, &Line::width).width, 1 + lineStep * static_cast<float>(lines.size() - 1)} *
            fontSize;
        overflows = !characters.empty() && (extent.x > room.x + 0.01f || extent.y > room.y + 0.01f);
        if (!overflows || fontSize <= minSize) {
            break;
        }
    }

    // y grows upwards, so the axis is negated to make alignment 0 the upper edge. For y from 0 to
    // 100 and an extent of 40, Middle gives a top of 70.
    const float top = -AlignedStart(-area.max.y, -area.min.y, extent.y, static_cast<int>(style.verticalAlign));
    // Centres a capital in the first line's 1 em: at size 40 the baseline lies 34.2 below the top,
    // which leaves 5.8 above and below the 28.4 high letter.
    float baseline = top - fontSize * (1 + kCapHeight) / 2;
    for (const Line& line : lines) {
        const float left = AlignedStart(area.min.x, area.max.x, line.width * fontSize, static_cast<int>(style.align));
        for (std::size_t i = line.begin; i < line.end; ++i) {
            glyphs.emplace_back(characters[i]).pen = {left + breaker.Width(line.begin, i) * fontSize, baseline};
        }
        baseline -= lineStep * fontSize;
    }
}

std::vector<PlacedGlyph> ReadMarkup(std::string_view markup) {
    constexpr std::u32string_view kOpen = U"<color=";
    constexpr std::u32string_view kClose = U"</color>";

    std::vector<PlacedGlyph> glyphs;
    std::vector<Color> colors;
    const std::u32string characters = Decode(markup);
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::size_t tagEnd = rest.starts_with(kOpen) ? rest.find('>') : std::u32string_view::npos;
        const std::optional<Color> color = tagEnd == std::u32string_view::npos
                                               ? std::nullopt
                                               : ParseColor(Encode(rest.substr(kOpen.size(), tagEnd - kOpen.size())));
        // Colours nest, so closing a span brings back the one around it. An opening tag without
        // '>' or with an unreadable colour, and a closing tag with no span open, end up in the
        // last branch as ordinary text.
        if (color) {
            colors.push_back(*color);
            rest.remove_prefix(tagEnd + 1);
        } else if (rest.starts_with(kClose) && !colors.empty()) {
            colors.pop_back();
            rest.remove_prefix(kClose.size());
        } else {
            glyphs.push_back({rest.front(), colors.empty() ? std::nullopt : std::optional(colors.back()), {}});
            rest.remove_prefix(1);
        }
    }
    return glyphs;
}

std::string_view FontName(Font font) {
    return font == Font::Serif ? "serif" : "slab";
}

}  // namespace engine
