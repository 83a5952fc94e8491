#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct TextLayout;

enum class Font { Serif, Slab };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What decides where a text's glyphs go.
struct TextStyle {
    Font font = Font::Slab;
    float size = 40;
    float minSize = 0;  // 0: 60% of `size`
    float lineSpacing = 1;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
};

/// Draws UTF-8 text in its node's rectangle, wrapped and shrunk to fit.
///
/// `<color=#RRGGBBAA>...</color>` spans recolour their glyphs; transparent ones keep their place. The text is only laid
/// out when it is drawn or measured, so setting it is cheap.
class Text final : public Component {
public:
    struct Gradient {
        Color top;
        Color bottom;
    };

    Text();
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    /// Without the colour tags.
    std::string PlainText() const;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

    const TextStyle& Style() const { return m_style; }
    void SetFontSize(float size);

    /// The room that the glyphs take.
    Vec2 MeasuredSize();
    /// The font size after shrinking.
    float FittedSize();
    /// It doesn't fit its rectangle even at its smallest size.
    bool Overflows();

private:
    void Load(const Properties& properties) override;
    void CopyFrom(const Component& source) override;
    void Draw(Painter& painter) override;
    const TextLayout& Layout();

    std::string m_text;
    TextStyle m_style;
    Color m_color;
    std::optional<Gradient> m_gradient;
    float m_outlineWidth = 0;
    Color m_outlineColor;
    Vec2 m_shadowOffset;
    Color m_shadowColor{0, 0, 0, 0};
    std::unique_ptr<TextLayout> m_layout;
};

}  // namespace engine
