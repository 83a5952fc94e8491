#pragma once

#include "engine/prelude.h"

#include <vector>

/// Steers the small fish of a shoal by their angle. The table's own shoals only face left or right, which
/// "mechanics/coral.h" sees to.
class Fish final : public Component {
public:
    /// Turns every fish by the angle between its own scale and its way from the target.
    void SetMoveDirection(Ref<Node> tarrget) const;

private:
    void Load(const Properties& properties) override;

    std::vector<Ref<Node>> m_fish;
};
