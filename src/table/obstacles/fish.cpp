#include "table/obstacles/fish.h"

#include "table/obstacles/locker_queries.h"

#include <cmath>

REGISTER_COMPONENT(Fish);

namespace {

constexpr float kTurnTime = 0.2f;

}  // namespace

void Fish::Load(const Properties& properties) {
    properties.Read("fish", m_fish);
}

void Fish::SetMoveDirection(Ref<Node> tarrget) const {
    node()->Get<Animator>()->SetEnabled(true);
    for (const Ref<Node> fish : m_fish) {
        const float angle = HeadingTo(tarrget->Position(), fish->Position()) - HeadingTo({}, fish->Scale());
        Tween::Rotate(fish, std::remainder(angle, 360.0f), kTurnTime);
    }
}
