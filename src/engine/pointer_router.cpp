/*
 * Turns queued device events into hover, press and release hooks on nodes. Each `Route` takes
 * events up to the first press or release, finds the topmost node of each crowd at the resulting
 * position, and has `Deliver` compare it with what that crowd hovered and pressed before.
 * Colliders are told before widgets are looked up, so the widget hit test sees whatever the
 * collider hooks changed.
 */
#include "engine/pointer_router.h"

#include "engine/box_collider.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/world.h"

#include <utility>

namespace engine {
namespace {

template <class Hook, class... Arguments>
void Tell(Ref<Node> node, Hook hook, Arguments... arguments) {
    if (!node) {
        return;
    }
    // `GetAll` hands out a copy, and each `Ref` is tested just before its call, because an earlier
    // hook may have destroyed the component or its node.
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        if (component && component->IsEnabled()) {
            Guarded([&] { (*component.*hook)(arguments...); });
        }
    }
}

void KeepTopmost(Ref<Node>& topmost, Ref<Node> candidate) {
    if (!topmost || candidate->IsDrawnAbove(*topmost)) {
        topmost = candidate;
    }
}

}  // namespace

void PointerRouter::Route() {
    m_wentDown = m_wentUp = false;
    if (m_waiting.empty()) {
        return;
    }
    TakeEvents();
    const Vec2 point = Screen::ToWorld(m_position);
    Deliver(m_colliders, IsCaptured() ? Ref<Node>() : ClickableColliderAt(point));
    Deliver(m_widgets, WidgetAt(point));
}

void PointerRouter::TakeEvents() {
    using Type = platform::InputEvent::Type;
    // Stops at the first edge: a queued move, down and up gives the move and the down to this call
    // and leaves the up for the next.
    while (!m_waiting.empty() && !m_wentDown && !m_wentUp) {
        const platform::InputEvent event = m_waiting.front();
        m_waiting.pop_front();
        m_position = {event.x, event.y};
        m_wentDown = event.type == Type::POINTER_DOWN && !m_held;
        m_wentUp = event.type == Type::POINTER_UP && m_held;
        m_held = (m_held || m_wentDown) && !m_wentUp;
    }
}

void PointerRouter::Deliver(Crowd& crowd, Ref<Node> underPointer) const {
    if (underPointer != crowd.hovered) {
        Tell(std::exchange(crowd.hovered, underPointer), &Component::OnPointerExit);
        Tell(underPointer, &Component::OnPointerEnter);
    }
    if (m_wentDown) {
        crowd.pressed = underPointer;
        Tell(underPointer, &Component::OnPointerDown);
    } else if (m_wentUp) {
        // The release goes to the node that took the press, wherever the pointer is now; the
        // argument says whether it is still over that node.
        const Ref<Node> pressed = std::exchange(crowd.pressed, {});
        Tell(pressed, &Component::OnPointerUp, pressed == underPointer);
    }
}

void PointerRouter::ForgetDead() {
    EraseDead(m_solids);
}

Ref<Node> PointerRouter::WidgetAt(Vec2 worldPoint) const {
    Ref<Node> topmost;
    for (const Ref<Node>& node : m_solids) {
        if (node && node->IsActiveInTree() && node->WorldBox().Contains(worldPoint) && node->BlocksPointerInTree() &&
            !IsMaskedOut(*node, worldPoint) && (!IsCaptured() || node == m_captor || node->IsBelow(m_captor))) {
            KeepTopmost(topmost, node);
        }
    }
    return topmost;
}

Ref<Node> PointerRouter::ClickableColliderAt(Vec2 worldPoint) {
    Ref<Node> topmost;
    for (const Ref<BoxCollider>& collider : World::Current().Colliders()) {
        if (collider && collider->IsClickable() && collider->Contains(worldPoint)) {
            KeepTopmost(topmost, collider->node());
        }
    }
    return topmost;
}

bool PointerRouter::IsMaskedOut(const Node& node, Vec2 worldPoint) {
    // Starts at the parent, so a node's own mask never hides the node itself.
    for (const Node* above = node.m_parent; above; above = above->m_parent) {
        if (above->m_masks && !above->WorldBounds().Contains(worldPoint)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
