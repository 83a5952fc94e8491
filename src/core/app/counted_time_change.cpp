/*
 * Runs a tween from the time still uncounted down to 0, and adds new time to what is left of it.
 */
#include "core/app/counted_time_change.h"

#include <utility>

namespace {

constexpr float kCountSeconds = 2.5f;

}  // namespace

void CountedTimeChange::Start(double seconds, std::function<void()> action) {
    // Read before `Cancel()`, because a cancelled count reports 0 and its rest would be lost. With
    // 30 seconds left, adding 60 starts the new count at 90.
    m_deltaTime = Uncounted() + seconds;
    Cancel();
    const auto step = [this](float uncounted) { m_deltaTime = uncounted; };
    m_count = Tween::Value({}, static_cast<float>(m_deltaTime), 0, kCountSeconds, step).OnComplete(std::move(action));
}
