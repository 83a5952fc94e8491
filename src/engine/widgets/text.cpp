/*
 * Reads a label's text and style from a template, lays the text out when it is needed and draws
 * its glyphs as quads. SetText and SetFontSize drop the stored layout, and Layout() builds a new
 * one when there is none or the node's rectangle has changed. The measuring methods and Draw all
 * go through it. Draw goes over the same glyphs for shadow, outline and face in turn, so the face
 * ends up on top.
 */
#include "engine/widgets/text.h"

#include "engine/render/painter.h"
#include "engine/scene.h"
#include "engine/templates/properties.h"
#include "engine/templates/values.h"
#include "engine/text_utils.h"
#include "engine/widgets/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

/// Reads an attribute of one or two numbers followed by a colour.
void ReadEffect(const Properties& properties, std::string_view name, Vec2& numbers, Color& color) {
    std::string text;
    properties.Read(name, text);
    if (text.empty()) {
        return;
    }
    // Without a '#', the colour part is empty, which ParseColor refuses, so the attribute is
    // complained about. "2 #000000" gives the numbers {2, 2}.
    const std::size_t hash = std::min(text.find('#'), text.size());
    const std::optional<Vec2> readNumbers = ParseVec2(text.substr(0, hash));
    const std::optional<Color> readColor = ParseColor(text.substr(hash));
    // Both or neither are taken over, so a bad colour does not leave new numbers with an old
    // colour.
    if (readNumbers && readColor) {
        numbers = *readNumbers;
        color = *readColor;
    } else {
        properties.Complain(Format("cannot read {0}=\"{1}\"", name, text));
    }
}

/// One round over the glyphs: the shadow, the outline or the face.
struct Pass {
    Vec2 offset;
    float outline = 0;
    std::optional<Color> color;  // none: each glyph's own
};

}  // namespace

Text::Text() = default;

Text::~Text() = default;

void Text::SetText(std::string text) {
    // Setting the same text again keeps the layout.
    if (text != m_text) {
        m_text = std::move(text);
        m_layout.reset();
    }
}

std::string Text::PlainText() const {
    std::u32string characters;
    for (const PlacedGlyph& glyph : ReadMarkup(m_text)) {
        characters += glyph.character;
    }
    return Encode(characters);
}

void Text::SetFontSize(float size) {
    m_style.size = size;
    m_layout.reset();
}

Vec2 Text::MeasuredSize() {
    return Layout().extent;
}

float Text::FittedSize() {
    return Layout().fontSize;
}

bool Text::Overflows() {
    return Layout().overflows;
}

const TextLayout& Text::Layout() {
    const Rect area = node()->LocalRect();
    // The layout remembers the rectangle it was made for. A rebuild destroys the old one, so a
    // reference from an earlier call must not be kept.
    if (!m_layout || m_layout->area != area) {
        m_layout = std::make_unique<TextLayout>(m_text, m_style, area);
    }
    return *m_layout;
}

void Text::Load(const Properties& properties) {
    int id = -1;
    bool upper = false;
    properties.Read("text", m_text);
    properties.Read("id", id);
    properties.Read("upper", upper);
    // An id, 0 included, wins over the text attribute. It is looked up before the change to
    // capitals, so that applies to it too.
    if (id >= 0) {
        m_text = Resources::TextById(id);
    }
    if (upper) {
        m_text = ToUpper(m_text);
    }

    properties.Read("font", m_style.font, {"serif", "slab"});
    properties.Read("font-size", m_style.size);
    properties.Read("min-size", m_style.minSize);
    properties.Read("line-spacing", m_style.lineSpacing);
    properties.Read("align", m_style.align, {"left", "center", "right"});
    properties.Read("valign", m_style.verticalAlign, {"top", "middle", "bottom"});
    properties.Read("wrap", m_style.wrap);

    std::vector<Color> gradient;
    Vec2 outline;
    properties.Read("color", m_color);
    properties.Read("gradient", gradient);
    ReadEffect(properties, "outline", outline, m_outlineColor);
    ReadEffect(properties, "shadow", m_shadowOffset, m_shadowColor);
    // An outline has use for the first number only. Without the attribute it stays 0, and Draw
    // leaves that pass out.
    m_outlineWidth = outline.x;
    if (!gradient.empty()) {
        // Only the first and last colours count; a single one serves as both ends.
        m_gradient = {gradient.front(), gradient.back()};
    }
}

void Text::CopyFrom(const Component& source) {
    const auto& text = static_cast<const Text&>(source);
    m_text = text.m_text;
    m_style = text.m_style;
    m_color = text.m_color;
    m_gradient = text.m_gradient;
}

void Text::Draw(Painter& painter) {
    if (m_text.empty()) {
        return;
    }
    const TextLayout& layout = Layout();
    // Text can run out of its rectangle, so the area is widened by the text's extent on all sides
    // before it is judged out of sight.
    if (!painter.IsVisible({layout.area.min - layout.extent, layout.area.max + layout.extent})) {
        return;
    }
    // Never below its own size, and in big steps above: a label that pops or pulses keeps to a few sets of glyphs.
    const float zoom = std::max(1.0f, std::floor(painter.GetPlacement().transform.yAxis.Length() * 2) / 2);
    const int pixelSize = painter.glyphs().PixelSizeFor(layout.fontSize * zoom);
    const Gradient gradient = m_gradient.value_or(Gradient{});

    const auto paint = [&](const Pass& pass) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            const Color own = placed.color.value_or(m_color);
            // A glyph that is fully transparent gets no shadow or outline either.
            if (own.a <= 0) {
                continue;
            }
            const GlyphCache::Glyph& glyph =
                painter.glyphs().Get(FontName(m_style.font), pixelSize, placed.character, pass.outline / m_style.size);
            const auto colorAt = [&](float height) {
                // Heights are shares of the font size. Parts below 0 keep the bottom colour, and
                // parts above the capitals keep the top one.
                const float share = std::clamp(height / kCapHeight, 0.0f, 1.0f);
                // Shadow and outline fade with their glyph: alpha 0.5 on a glyph of 0.5 gives
                // 0.25.
                return pass.color ? pass.color->WithAlpha(pass.color->a * own.a)
                                  : own * Lerp(gradient.bottom, gradient.top, share);
            };
            const Vec2 pen = placed.pen + pass.offset;
            painter.DrawQuad({glyph.texture,
                              {pen + glyph.area.min * layout.fontSize, pen + glyph.area.max * layout.fontSize},
                              glyph.uvTopLeft,
                              glyph.uvBottomRight,
                              colorAt(glyph.area.max.y),
                              colorAt(glyph.area.min.y)});
        }
    };
    if (m_shadowColor.a > 0) {
        // The shadow is as wide as the outlined glyph, not just the face.
        paint({m_shadowOffset, m_outlineWidth, m_shadowColor});
    }
    if (m_outlineWidth > 0) {
        paint({{}, m_outlineWidth, m_outlineColor});
    }
    paint({});
}

}  // namespace engine
