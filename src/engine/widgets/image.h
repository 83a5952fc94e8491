#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

/// Draws a sprite over its node's rectangle. A disabled image draws nothing, but its node's children still do.
class Image final : public Component {
public:
    Sprite GetSprite() const { return m_sprite; }
    /// Keeps the node's size, unless the node has none yet.
    void SetSprite(Sprite sprite);
    /// Gives the node the sprite's native size.
    void SetNativeSize();

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// The share that is drawn, from 0 to 1.
    float Fill() const { return m_fill; }
    void SetFill(float fill);

    void SetGrey(bool grey) { m_grey = grey; }

private:
    friend class Button;

    enum class Mode { Stretch, Fit };
    enum class Side { Left, Right, Bottom, Top };

    void Load(const Properties& properties) override;
    void CopyFrom(const Component& source) override;
    void Draw(Painter& painter) override;
    Rect FilledPart(Rect area) const;

    Sprite m_sprite;
    Color m_color;
    Sprite m_buttonSprite;  // how its button wants it to look for the moment
    Color m_buttonTint;
    float m_fill = 1;
    Side m_fillFrom = Side::Left;
    Mode m_mode = Mode::Stretch;
    bool m_grey = false;
    bool m_additive = false;
};

/// The colour of a node's image, or else of its text.
Color TintOf(const Node& node);
void SetTint(Node& node, Color color);

}  // namespace engine
