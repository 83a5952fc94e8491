#pragma once

#include "engine/component.h"

namespace engine {

/// Cuts what is drawn and hit below its node to the node's rectangle, which should stand upright.
class Mask final : public Component {
    void Awake() override;
};

/// Lines its node's active children up, in a column or a row centred on the node.
class Stack final : public Component {
public:
    void SetSpacing(float spacing) { m_spacing = spacing; }
    /// Runs by itself at the end of each frame.
    void Arrange();

private:
    enum class Direction { Down, Right };

    void Load(const Properties& properties) override;
    void Awake() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

    Direction m_direction = Direction::Down;
    float m_spacing = 0;
};

}  // namespace engine
