#pragma once

#include "engine/node.h"
#include "platform/input.h"

#include <deque>
#include <vector>

namespace engine {

/// Turns the device's pointer events into the frame's pointer state and into events for components.
///
/// Widgets (buttons and solid nodes) and clickable colliders are two separate crowds: in each, the topmost one under
/// the pointer gets the events. A frame takes at most one press or release; what follows waits for the next.
class PointerRouter {
public:
    void Queue(const platform::InputEvent& event) { m_waiting.push_back(event); }
    void Route();

    void AddSolid(Ref<Node> node) { m_solids.push_back(node); }
    void ForgetDead();
    Ref<Node> WidgetAt(Vec2 worldPoint) const;

    /// While that node is there and active, only its own widgets get events, and the three polls below say no.
    void Capture(Ref<Node> node) { m_captor = node; }

    bool WentDown() const { return m_wentDown && !IsCaptured(); }
    bool WentUp() const { return m_wentUp && !IsCaptured(); }
    bool IsHeld() const { return m_held && !IsCaptured(); }
    Vec2 ScreenPosition() const { return m_position; }
    Ref<Node> Selected() const { return m_selected; }
    void Select(Ref<Node> node) { m_selected = node; }

private:
    struct Crowd {
        Ref<Node> hovered;
        Ref<Node> pressed;
    };

    bool IsCaptured() const { return m_captor && m_captor->IsActiveInTree(); }
    void TakeEvents();
    void Deliver(Crowd& crowd, Ref<Node> underPointer) const;
    static Ref<Node> ClickableColliderAt(Vec2 worldPoint);
    static bool IsMaskedOut(const Node& node, Vec2 worldPoint);

    std::deque<platform::InputEvent> m_waiting;
    std::vector<Ref<Node>> m_solids;
    Crowd m_widgets;
    Crowd m_colliders;
    Ref<Node> m_selected;
    Ref<Node> m_captor;
    Vec2 m_position;
    bool m_held = false;
    bool m_wentDown = false;
    bool m_wentUp = false;
};

}  // namespace engine
