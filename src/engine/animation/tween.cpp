/*
 * Builds tweens in the current world's runner and lets their handles adjust them. A factory gives
 * the runner a begin function, which is called when the delay has passed and returns the function
 * that applies each step. A handle holds just an id and looks its state up on every call, so its
 * setters do nothing once the runner has dropped the tween.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_runner.h"
#include "engine/widgets/image.h"
#include "engine/world.h"

#include <algorithm>

namespace engine {
namespace {

TweenRunner& Runner() {
    return World::Current().tweens();
}

/// Takes one property of a node from what `get` says when the tween starts to `to`.
template <class Value, class Get, class Set>
Tween Drive(Ref<Node> node, Value to, float seconds, Get get, Set set) {
    // The outer lambda runs at the start and stores the value found then; the inner one runs at
    // each step. A node at 10 by then, sent to 30, is at 15 for share 0.25. Everything is captured
    // by value, since this call has long returned when they run.
    return Runner().Add(&*node, seconds, [=]() -> TweenState::Step {
        return [=, from = std::invoke(get, *node)](float share) { std::invoke(set, *node, Lerp(from, to, share)); };
    });
}

/// The same for one axis of a property, leaving the other to whoever moves it.
Tween DriveAxis(Ref<Node> node, float Vec2::*axis, float to, float seconds, Vec2 (Node::*get)() const,
                void (Node::*set)(Vec2)) {
    // Reads both axes anew at each step and replaces one, so a tween on x and another on y can run
    // side by side.
    const auto setAxis = [=](Node& target, float value) {
        Vec2 both = (target.*get)();
        both.*axis = value;
        (target.*set)(both);
    };
    return Drive(
        node, to, seconds, [=](const Node& target) { return (target.*get)().*axis; }, setAxis);
}

template <class Field>
void Adjust(TweenState* tween, Field TweenState::*field, Field value) {
    if (tween) {
        tween->*field = std::move(value);
    }
}

}  // namespace

Tween Tween::Move(Ref<Node> node, Vec2 to, float seconds) {
    return Drive(node, to, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::MoveX(Ref<Node> node, float to, float seconds) {
    return DriveAxis(node, &Vec2::x, to, seconds, &Node::Position, &Node::SetPosition);
}

// The motion follows the path from its own start, wherever the node is. The path is copied into
// the lambda. An ease that overshoots, such as "back", asks it for shares outside 0 to 1.
Tween Tween::Move(Ref<Node> node, const Bezier& path, float seconds) {
    return Value(&*node, 0, 1, seconds, [=](float share) { node->SetPosition(path.At(share)); });
}

Tween Tween::MoveLocal(Ref<Node> node, Vec2 to, float seconds) {
    return Drive(node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::MoveLocalX(Ref<Node> node, float to, float seconds) {
    return DriveAxis(node, &Vec2::x, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::MoveLocalY(Ref<Node> node, float to, float seconds) {
    return DriveAxis(node, &Vec2::y, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::MoveLocal(Ref<Node> node, const Bezier& path, float seconds) {
    return Value(&*node, 0, 1, seconds, [=](float share) { node->SetLocalPosition(path.At(share)); });
}

Tween Tween::Scale(Ref<Node> node, Vec2 to, float seconds) {
    return Drive(node, to, seconds, &Node::Scale, [](Node& target, Vec2 scale) { target.SetScale(scale); });
}

Tween Tween::ScaleX(Ref<Node> node, float to, float seconds) {
    return DriveAxis(node, &Vec2::x, to, seconds, &Node::Scale, &Node::SetScale);
}

Tween Tween::ScaleY(Ref<Node> node, float to, float seconds) {
    return DriveAxis(node, &Vec2::y, to, seconds, &Node::Scale, &Node::SetScale);
}

// From 350 to 10 the halfway angle is 180: it turns back the long way.
Tween Tween::Rotate(Ref<Node> node, float to, float seconds) {
    return Drive(node, to, seconds, &Node::Angle, &Node::SetAngle);
}

Tween Tween::Alpha(Ref<Node> node, float to, float seconds) {
    return Drive(node, to, seconds, &Node::Alpha, &Node::SetAlpha);
}

Tween Tween::Tint(Ref<Node> node, Color to, float seconds) {
    return Drive(node, to, seconds, &TintOf, &SetTint);
}

// Unlike in Drive, the start value is fixed by the caller, not read when the delay ends.
Tween Tween::Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> step) {
    return Runner().Add(owner, seconds, [=, step = std::move(step)]() -> TweenState::Step {
        return [=](float share) { step(Lerp(from, to, share)); };
    });
}

// The wait is the tween's duration, with nothing to do at each step. A Delay on top adds to it: 2
// seconds with a delay of 0.5 make 2.5.
Tween Tween::Delayed(Ref<Object> owner, float seconds, Call call) {
    return Runner().Add(owner, seconds, {}).OnComplete(std::move(call));
}

void Tween::CancelAllOf(Ref<Object> owner) {
    // No owner means nothing is cancelled, so this cannot be used to clear ownerless tweens.
    if (owner) {
        Runner().CancelIf([&](const TweenState& tween) { return tween.BelongsTo(owner); });
    }
}

bool Tween::AnyOf(Ref<Object> owner) {
    return Runner().AnyOf(owner);
}

void Tween::CancelAll() {
    Runner().CancelIf([](const TweenState&) { return true; });
}

// Null for a default handle and for a tween already removed. An ended tween can still be found
// until the runner's next clean-up, hence the further check in IsRunning.
TweenState* Tween::State() const {
    return m_id == 0 ? nullptr : Runner().Find(m_id);
}

// Sets the delay, counted from the tween's creation; a second call replaces the first.
Tween Tween::Delay(float seconds) const {
    Adjust(State(), &TweenState::delay, std::max(seconds, 0.0f));
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const {
    Adjust(State(), &TweenState::ease, ease);
    return *this;
}

Tween Tween::While(Ref<Object> owner) const {
    Adjust(State(), &TweenState::secondOwner, owner);
    return *this;
}

Tween Tween::OnStart(Call call) const {
    Adjust(State(), &TweenState::onStart, std::move(call));
    return *this;
}

Tween Tween::OnUpdate(Call call) const {
    Adjust(State(), &TweenState::onUpdate, std::move(call));
    return *this;
}

// There is one slot for each kind of callback, so setting it again replaces the call, including
// the one given to Delayed.
Tween Tween::OnComplete(Call call) const {
    Adjust(State(), &TweenState::onComplete, std::move(call));
    return *this;
}

// Only marks the tween; the runner removes it after its loop.
void Tween::Cancel() const {
    Adjust(State(), &TweenState::ended, true);
}

bool Tween::IsRunning() const {
    const TweenState* tween = State();
    return tween && tween->IsRunning();
}

}  // namespace engine
