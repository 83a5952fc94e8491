/*
 * Translates between an animation track's channels and a node's properties. `Get` reads a
 * channel's present value, which a clip uses as the start of its blend, and `Apply` writes a
 * track's value back. The two must mirror each other for each channel that blends. "Move", "Turn"
 * and "Zoom" are relative to the pose stored by `TakeRestingPose`, which therefore has to run
 * before a clip moves the node.
 */
#include "engine/animation/animated_node.h"

#include "engine/widgets/image.h"

namespace engine {

void AnimatedNode::TakeRestingPose() {
    if (m_node) {
        m_restPosition = m_node->LocalPosition();
        m_restScale = m_node->Scale();
        m_restAngle = m_node->Angle();
    }
}

ChannelValue AnimatedNode::Get(Channel channel) const {
    if (!m_node) {
        return {};
    }
    const Vec2 position = m_node->LocalPosition();
    const Vec2 scale = m_node->Scale();
    // A resting scale of 0 has no ratio, so 1 stands in and avoids the division. Otherwise a rest
    // of 2 and a scale of 3 give 1.5, which `Apply` multiplies back to 3.
    const auto ratio = [](float value, float rest) { return rest == 0 ? 1 : value / rest; };
    switch (channel) {
    // X can share this case because `Apply` reads only the first number for it.
    case Channel::Position:
    case Channel::X:
        return {position.x, position.y};
    case Channel::Y:
        // A channel with one number keeps it in the first slot, even for Y, and `Apply` takes it
        // from there as `pair.x`.
        return {position.y};
    case Channel::Angle:
        return {m_node->Angle()};
    case Channel::Scale:
    case Channel::ScaleX:
        return {scale.x, scale.y};
    case Channel::ScaleY:
        return {scale.y};
    case Channel::Move:
        return {position.x - m_restPosition.x, position.y - m_restPosition.y};
    case Channel::Turn:
        return {m_node->Angle() - m_restAngle};
    case Channel::Zoom:
        return {ratio(scale.x, m_restScale.x), ratio(scale.y, m_restScale.y)};
    case Channel::Alpha:
        return {m_node->Alpha()};
    case Channel::Tint: {
        const Color color = TintOf(*m_node);
        return {color.r, color.g, color.b, color.a};
    }
    case Channel::Fill: {
        const Ref<Image> image = m_node->Get<Image>();
        return {image ? image->Fill() : 0};
    }
    // A sprite or an on/off state can't be blended, so no value is read; `Apply` takes these
    // straight from the key.
    case Channel::Sprite:
    case Channel::Active:
        break;
    }
    return {};
}

void AnimatedNode::Apply(const Track& track, float time, const ChannelValue& from, float share) const {
    if (!m_node) {
        return;
    }
    Node& target = *m_node;
    // With the default share of 1 the start value has no effect and the track's own value comes
    // out.
    const ChannelValue value = Lerp(from, track.ValueAt(time), share);
    const Vec2 pair{value[0], value[1]};
    switch (track.channel) {
    case Channel::Position:
        return target.SetLocalPosition(pair);
    case Channel::X:
        return target.SetLocalX(pair.x);
    case Channel::Y:
        return target.SetLocalY(pair.x);
    case Channel::Angle:
        return target.SetAngle(pair.x);
    case Channel::Scale:
        return target.SetScale(pair);
    case Channel::ScaleX:
        // The other axis keeps its present scale, so that a separate track can drive it.
        return target.SetScale({pair.x, target.Scale().y});
    case Channel::ScaleY:
        return target.SetScale({target.Scale().x, pair.x});
    case Channel::Move:
        return target.SetLocalPosition(m_restPosition + pair);
    case Channel::Turn:
        return target.SetAngle(m_restAngle + pair.x);
    case Channel::Zoom:
        return target.SetScale(m_restScale * pair);
    case Channel::Alpha:
        return target.SetAlpha(pair.x);
    case Channel::Tint:
        return SetTint(target, {value[0], value[1], value[2], value[3]});
    case Channel::Fill:
        return target.Get<Image>()->SetFill(pair.x);
    case Channel::Sprite:
        return target.Get<Image>()->SetSprite(track.KeyAt(time).sprite);
    case Channel::Active:
        // Taken from the key without interpolation, so the node switches at once; any number but 0
        // means on.
        return target.SetActive(track.KeyAt(time).value[0] != 0);
    }
}

}  // namespace engine
