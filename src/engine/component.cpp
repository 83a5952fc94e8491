/*
 * Ties a component to its node, the world and the tweens; removal is queued, not done on the spot.
 */
#include "engine/component.h"

#include "engine/animation/tween.h"
#include "engine/node.h"
#include "engine/world.h"

namespace engine {

bool Component::IsRunning() const {
    // Without a node it doesn't count as running.
    const Node* owner = m_node.OrNull();
    return m_enabled && owner && owner->IsActiveInTree();
}

void Component::Remove() {
    World::Current().RemoveLater(this);
}

Tween Component::After(float seconds, std::function<void()> call) {
    return Tween::Delayed(this, seconds, std::move(call));
}

}  // namespace engine
