/*
 * Turns elapsed time into hearts and shorter countdowns. The two `Init` functions are for the
 * single catch-up after the profile has loaded, the two `Update` functions for the time that
 * passes afterwards, and all work on the countdowns in `Globals` and the stock in `Profile()`.
 */
#include "core/app/hearts.h"

#include "core/core.h"

#include <algorithm>
#include <cmath>

namespace Hearts {
namespace {

int MissingHearts() {
    return Globals.gMaxHeartsCount - Profile().m_hearts;
}

void CountDown(double& secondsLeft, double seconds) {
    // Negative time counts as none, so a clock that was set back can't lengthen a countdown.
    secondsLeft = std::max(secondsLeft - std::max(seconds, 0.0), 0.0);
}

}  // namespace

void UpdateHeartsTimer(double timeDelta) {
    if (MissingHearts() <= 0 || !Globals.gNeedUpdateHeartsTimer) {
        return;
    }
    double& countdown = Globals.gCurrentTimeToRegenerateHeart;
    // With a period of 600, a countdown of 100 and 750 seconds passed, hearts come after 100 and
    // 700 seconds and the countdown ends at 550, if hearts are still missing. A countdown that is
    // already 0 gives its heart at once.
    while (timeDelta > 0 && MissingHearts() > 0) {
        const double step = std::min(timeDelta, countdown);
        timeDelta -= step;
        countdown -= step;
        if (countdown <= 0) {
            Profile().IncHeartsCount(1, true);
            countdown = MissingHearts() > 0 ? Globals.gTimeToRegenerateHeart : 0;
        }
    }
    if (const Ref<TopBar> bar = TopBar::Current()) {
        bar->UpdateTimerLabel();
    }
}

void UpdateUnlimitedHeartsTime(double timeDelta) {
    // Noted before the countdown, so the label is also refreshed on the update that reaches 0.
    const bool wasRunning = Globals.gUnlimitedHeartsTime > 0;
    CountDown(Globals.gUnlimitedHeartsTime, timeDelta);
    if (const Ref<TopBar> bar = TopBar::Current(); bar && wasRunning) {
        bar->UpdateTimerLabel();
    }
}

void InitHeartsTime(double delta) {
    if (delta <= 0) {
        return;
    }
    // With a period of 600, 1500 seconds give two hearts, and the remaining 300 come off the
    // countdown. Once the stock is full the rest is not used.
    const double periods = std::floor(delta / Globals.gTimeToRegenerateHeart);
    if (periods > 0) {
        if (MissingHearts() <= 0) {
            return;
        }
        Profile().IncHeartsCount(static_cast<int>(std::min<double>(periods, MissingHearts())), true);
        if (MissingHearts() == 0) {
            return;
        }
    }
    CountDown(Globals.gCurrentTimeToRegenerateHeart, delta - periods * Globals.gTimeToRegenerateHeart);
}

void InitUnlimitedHeartsTime(double delta) {
    CountDown(Globals.gUnlimitedHeartsTime, delta);
}

}  // namespace Hearts
