/*
 * Keeps the tweens in creation order and moves them on each time Run is called. Cancelling only
 * marks a tween as ended, and Run removes such tweens after its loop, so callbacks may add or
 * cancel tweens while it is under way.
 */
#include "engine/animation/tween_runner.h"

#include "engine/log.h"
#include "engine/scene.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Frame times are rounded: sixty of them must still make a second.
constexpr double kSlack = 1e-5;

}  // namespace

Tween TweenRunner::Add(Ref<Object> owner, float seconds, TweenState::Begin begin) {
    // Ids grow and new tweens go to the end, which keeps the list sorted for the binary search in
    // Find.
    TweenState& tween = *m_tweens.emplace_back(std::make_unique<TweenState>());
    tween.id = ++m_lastId;
    tween.owner = owner;
    tween.createdAt = Time::Now();
    tween.seconds = std::max(seconds, 0.0f);
    tween.begin = std::move(begin);
    return Tween(tween.id);
}

TweenState* TweenRunner::Find(std::uint64_t id) const {
    const auto found = std::ranges::lower_bound(m_tweens, id, {}, [](const auto& tween) { return tween->id; });
    return found != m_tweens.end() && (*found)->id == id ? found->get() : nullptr;
}

void TweenRunner::Run(double now) {
    // The count is taken beforehand, so tweens made by callbacks wait for the next run. Adding
    // them may move the list but not the states, which are allocated one by one.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        TweenState& tween = *m_tweens[i];
        try {
            Step(tween, now);
        } catch (const std::exception& slip) {
            // An exception ends only the tween that threw it.
            tween.ended = true;
            ReportSlip(slip);
        }
    }
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

void TweenRunner::Step(TweenState& tween, double now) {
    const double elapsed = now - tween.createdAt - static_cast<double>(tween.delay);
    // Any callback may cancel the tween or destroy its owner.
    const auto whileRunning = [&](const auto& call, auto... arguments) {
        if (call && tween.IsRunning()) {
            call(arguments...);
        }
    };
    if (elapsed + kSlack < 0 || !tween.IsRunning()) {
        return;
    }
    // The start callback comes before begin, so it can still change the value that the tween
    // starts from.
    if (!std::exchange(tween.started, true)) {
        whileRunning(tween.onStart);
        if (tween.begin && tween.IsRunning()) {
            tween.step = tween.begin();
        }
    }
    // A tween of 0 seconds is finished at its first step, so the division below never meets a 0.
    const bool finished = elapsed + kSlack >= static_cast<double>(tween.seconds);
    whileRunning(tween.step, finished ? 1 : Eased(tween.ease, static_cast<float>(elapsed) / tween.seconds));
    whileRunning(tween.onUpdate);
    if (finished && tween.IsRunning()) {
        // Marked before the call, so that the tween already counts as over inside its own
        // completion callback.
        tween.ended = true;
        if (tween.onComplete) {
            tween.onComplete();
        }
    }
}

bool TweenRunner::AnyOf(const Ref<Object>& owner) const {
    return owner && std::ranges::any_of(
                        m_tweens, [&](const auto& tween) { return tween->IsRunning() && tween->BelongsTo(owner); });
}

void TweenRunner::CancelIf(const std::function<bool(const TweenState&)>& condition) {
    for (const auto& tween : m_tweens) {
        tween->ended = tween->ended || condition(*tween);
    }
}

void TweenRunner::CancelOwnerless() {
    CancelIf([](const TweenState& tween) { return !tween.owner && !tween.secondOwner; });
}

}  // namespace engine
