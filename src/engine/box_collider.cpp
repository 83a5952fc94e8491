/*
 * Box hit tests for nodes. `Awake` enters a collider in the world's list, which `HitsAt` walks;
 * the tests build the world box anew from the node's transform, so a moved node needs no update
 * here.
 */
#include "engine/box_collider.h"

#include "engine/templates/properties.h"
#include "engine/world.h"

namespace engine {

std::vector<Ref<Node>> BoxCollider::HitsAt(Vec2 worldPoint, std::string_view layer) {
    std::vector<Ref<Node>> hits;
    for (const Ref<BoxCollider>& collider : World::Current().Colliders()) {
        if (collider && collider->node()->Layer() == layer && collider->Contains(worldPoint)) {
            hits.push_back(collider->node());
        }
    }
    return hits;
}

Box BoxCollider::WorldBox() const {
    // The offset is the centre: a size of 4 by 2 at offset (1, 0) spans (-1, -1) to (3, 1) before
    // the transform.
    return Box::Of(node()->WorldTransform(), {m_offset - m_size / 2, m_offset + m_size / 2});
}

bool BoxCollider::Touches(Ref<BoxCollider> other) const {
    return IsRunning() && other->IsRunning() && WorldBox().Touches(other->WorldBox());
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    return IsRunning() && WorldBox().Contains(worldPoint);
}

void BoxCollider::Load(const Properties& properties) {
    bool enabled = true;
    properties.Read("enabled", enabled);
    SetEnabled(enabled);
    properties.Read("size", m_size);
    properties.Read("offset", m_offset);
    properties.Read("clickable", m_clickable);
}

void BoxCollider::CopyFrom(const Component& source) {
    const auto& collider = static_cast<const BoxCollider&>(source);
    m_size = collider.m_size;
    m_offset = collider.m_offset;
}

void BoxCollider::Awake() {
    // A zero size means unset. The node's size is taken once, so later resizing doesn't carry
    // over.
    if (m_size == Vec2{}) {
        m_size = node()->Size();
    }
    World::Current().AddCollider(this);
}

}  // namespace engine
