#pragma once

#include "engine/animation/ease.h"
#include "engine/math.h"
#include "engine/node.h"

#include <cstdint>
#include <functional>

namespace engine {

struct TweenState;

/// A handle to a change over time, or to a delayed call. The engine owns the tween; the handle may be dropped.
///
///     Tween::MoveLocal(card, slot, 0.8f).Delay(0.1f).Ease(Ease::OutBack).OnComplete([card] { card->Destroy(); });
///
/// A tween is linear unless told, reads its start value when its delay ends, and lands exactly on its end value.
/// Several may drive one property, and none cancels another. All that are due in a frame run in creation order, and
/// never inside the call that made them. They run on inactive nodes, and die with their owner without completing; one
/// without an owner lives until the scene changes. Cancelling is safe anywhere, also in a callback.
class Tween {
public:
    using Call = std::function<void()>;

    Tween() = default;

    /// These move in the world.
    static Tween Move(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveX(Ref<Node> node, float to, float seconds);
    static Tween Move(Ref<Node> node, const Bezier& path, float seconds);
    /// These move in the parent's coordinates.
    static Tween MoveLocal(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveLocalX(Ref<Node> node, float to, float seconds);
    static Tween MoveLocalY(Ref<Node> node, float to, float seconds);
    static Tween MoveLocal(Ref<Node> node, const Bezier& path, float seconds);
    static Tween Scale(Ref<Node> node, Vec2 to, float seconds);
    static Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }
    static Tween ScaleX(Ref<Node> node, float to, float seconds);
    static Tween ScaleY(Ref<Node> node, float to, float seconds);
    /// Raw local degrees, never the shortest arc.
    static Tween Rotate(Ref<Node> node, float to, float seconds);
    /// The node's alpha, which reaches all below it.
    static Tween Alpha(Ref<Node> node, float to, float seconds);
    /// The colour of the node's image, or else of its text.
    static Tween Tint(Ref<Node> node, Color to, float seconds);
    /// Gives `step` the running value each frame. The owner, a node or a component, may be none.
    static Tween Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> step);
    static Tween Delayed(Ref<Object> owner, float seconds, Call call);
    static Tween Delayed(float seconds, Call call) { return Delayed({}, seconds, std::move(call)); }

    /// Cancels the tweens that this node or component owns, or that are tied to it by `While`.
    static void CancelAllOf(Ref<Object> owner);
    static bool AnyOf(Ref<Object> owner);
    static void CancelAll();

    Tween Delay(float seconds) const;
    Tween Ease(engine::Ease ease) const;
    /// Ties it to a second owner: it also dies with that one, and is cancelled with that one's tweens.
    Tween While(Ref<Object> owner) const;
    /// Runs when the delay ends, before the start value is read.
    Tween OnStart(Call call) const;
    /// Runs after each step, the last included.
    Tween OnUpdate(Call call) const;
    Tween OnComplete(Call call) const;

    /// Harmless when it has ended.
    void Cancel() const;
    /// It has neither completed nor been cancelled; true also during its delay.
    bool IsRunning() const;

private:
    friend class TweenRunner;

    explicit Tween(std::uint64_t id) : m_id(id) {}
    TweenState* State() const;

    std::uint64_t m_id = 0;
};

}  // namespace engine
