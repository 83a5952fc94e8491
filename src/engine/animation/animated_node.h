#pragma once

#include "engine/animation/clip.h"
#include "engine/node.h"

namespace engine {

/// A node as an animator's tracks see it, with the resting pose that "move", "turn" and "zoom" count from.
class AnimatedNode {
public:
    explicit AnimatedNode(Ref<Node> node) : m_node(node) {}

    /// None when the template lacks it, or it has been destroyed.
    Ref<Node> node() const { return m_node; }

    void TakeRestingPose();
    ChannelValue Get(Channel channel) const;
    /// Gives the node the track's value at `time`, or only `share` of the way there from `from`.
    void Apply(const Track& track, float time, const ChannelValue& from = {}, float share = 1) const;

private:
    Ref<Node> m_node;
    Vec2 m_restPosition;
    Vec2 m_restScale{1, 1};
    float m_restAngle = 0;
};

}  // namespace engine
