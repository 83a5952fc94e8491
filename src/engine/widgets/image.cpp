/*
 * Draws a sprite over a node's rectangle, stretched or fitted, and cuts it to the filled share.
 * Draw puts a Button's sprite in place of the image's own and multiplies in its tint, so the
 * stored look stays untouched.
 */
#include "engine/widgets/image.h"

#include "engine/render/painter.h"
#include "engine/templates/properties.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace engine {

void Image::SetSprite(Sprite sprite) {
    m_sprite = sprite;
    if (node()->Size() == Vec2{}) {
        SetNativeSize();
    }
}

void Image::SetNativeSize() {
    if (m_sprite) {
        node()->SetSize(m_sprite.Size());
    }
}

void Image::SetFill(float fill) {
    // NaN fails the comparison and becomes 0; 1.4 becomes 1.
    m_fill = fill > 0 ? std::min(fill, 1.0f) : 0;
}

void Image::Load(const Properties& properties) {
    properties.Read("sprite", m_sprite);
    properties.Read("color", m_color);
    properties.Read("grey", m_grey);
    properties.Read("additive", m_additive);
    properties.Read("mode", m_mode, {"stretch", "fit"});
    properties.Read("fill", m_fill);
    properties.Read("fill-from", m_fillFrom, {"left", "right", "bottom", "top"});
}

void Image::CopyFrom(const Component& source) {
    const auto& image = static_cast<const Image&>(source);
    m_sprite = image.m_sprite;
    m_color = image.m_color;
    m_fill = image.m_fill;
    m_grey = image.m_grey;
}

void Image::Draw(Painter& painter) {
    const Sprite sprite = m_buttonSprite ? m_buttonSprite : m_sprite;
    Rect area = node()->LocalRect();
    if (m_mode == Mode::Fit && sprite) {
        const Vec2 native = sprite.Size();
        // The smaller ratio fits both ways: a 200 by 100 sprite in a 100 by 100 area gets 0.5, so
        // half is {50, 25}.
        const Vec2 half = native * std::min(area.Size().x / native.x, area.Size().y / native.y) / 2;
        area = {area.Center() - half, area.Center() + half};
    }
    painter.DrawSprite(sprite, area, FilledPart(area), {m_color * m_buttonTint, m_additive, m_grey});
}

Rect Image::FilledPart(Rect area) const {
    // With a fill of 0.25 and a width of 200, empty.x is 150, and filling from the left keeps the
    // leftmost 50.
    const Vec2 empty = area.Size() * (1 - m_fill);
    switch (m_fillFrom) {
    case Side::Left:
        area.max.x -= empty.x;
        break;
    case Side::Right:
        area.min.x += empty.x;
        break;
    case Side::Bottom:
        area.max.y -= empty.y;
        break;
    case Side::Top:
        area.min.y += empty.y;
        break;
    }
    return area;
}

Color TintOf(const Node& node) {
    const Ref<Image> image = node.Get<Image>();
    // The node needs an image or a text; with both, the image wins.
    return image ? image->GetColor() : node.Get<Text>()->GetColor();
}

void SetTint(Node& node, Color color) {
    if (const Ref<Image> image = node.Get<Image>()) {
        image->SetColor(color);
    } else {
        node.Get<Text>()->SetColor(color);
    }
}

}  // namespace engine
