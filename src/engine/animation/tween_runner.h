#pragma once

#include "engine/animation/tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct TweenState {
    /// Applies an eased share of the way.
    using Step = std::function<void(float)>;
    /// Reads the start value, and gives the step that goes on from there.
    using Begin = std::function<Step()>;

    bool IsRunning() const { return !ended && !owner.IsExpired() && !secondOwner.IsExpired(); }
    bool BelongsTo(const Ref<Object>& object) const { return owner == object || secondOwner == object; }

    std::uint64_t id = 0;
    Ref<Object> owner;
    Ref<Object> secondOwner;
    double createdAt = 0;
    float delay = 0;
    float seconds = 0;
    Ease ease = Ease::Linear;
    Begin begin;
    Step step;
    Tween::Call onStart;
    Tween::Call onUpdate;
    Tween::Call onComplete;
    bool started = false;
    bool ended = false;
};

/// Owns the running tweens, in creation order.
class TweenRunner {
public:
    Tween Add(Ref<Object> owner, float seconds, TweenState::Begin begin);
    /// Null once it has ended and been swept away.
    TweenState* Find(std::uint64_t id) const;
    /// Steps the tweens that exist now; those that their callbacks make wait for the next frame.
    void Run(double now);

    bool AnyOf(const Ref<Object>& owner) const;
    void CancelIf(const std::function<bool(const TweenState&)>& condition);
    void CancelOwnerless();
    void Clear() { m_tweens.clear(); }

private:
    static void Step(TweenState& tween, double now);

    std::vector<std::unique_ptr<TweenState>> m_tweens;
    std::uint64_t m_lastId = 0;
};

}  // namespace engine
