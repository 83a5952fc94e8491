#pragma once

#include "engine/prelude.h"

#include <functional>

/// Time that an advert has added to a countdown, or taken off it. The countdown changes at once, but on the screen the
/// change is counted out, so the player sees the countdown less `Uncounted()`.
class CountedTimeChange {
public:
    /// Adds to a count that is running. `action` runs when the count ends, unless the scene has changed meanwhile.
    void Start(double seconds, std::function<void()> action);
    void Cancel() const { m_count.Cancel(); }
    double Uncounted() const { return m_count.IsRunning() ? m_deltaTime : 0; }

private:
    double m_deltaTime = 0;
    Tween m_count;
};
