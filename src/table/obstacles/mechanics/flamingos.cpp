/*
 * Keeps the flock on the table until it can leave together. ShowFlamingo notes which ones start
 * uncovered, RouseFlamingo asks a freed one to unlock, and HitFlamingo either wakes it and keeps
 * it or, once all lockers lie open, launches the rest.
 */
#include "table/obstacles/mechanics/flamingos.h"

#include "core/core.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kTakeOffStagger = 0.25f;

void UnlockAllFlamingo(Ref<CardLocker> skipLocker) {
    PlaySound("flamingo_fly");
    float delay = 0;
    for (const Ref<CardLocker> other : skipLocker->Board().obstacles().All()) {
        if (other != skipLocker) {
            // The first of the others leaves after 0.25 s, the second after 0.5 s.
            delay += kTakeOffStagger;
            // Set before the unlock, so that their own HitFlamingo skips the test and doesn't
            // launch the flock again.
            other->m_mustBeDestroyed = true;
            other->MakeUnlockAction(delay);
        }
    }
}

bool IsAsleep(Ref<CardLocker> locker) {
    return locker->Type() == CardLockerType::FLAMINGO && !locker->m_flamingoWakeUp;
}

}  // namespace

void InitFlamingo(Ref<CardLocker> flamingo) {
    flamingo->node()->SetScale({Globals.gRand.Next(2) == 0 ? 1.0f : -1.0f, 1});
}

std::string ShowFlamingo(Ref<CardLocker> flamingo) {
    flamingo->m_flamingoWakeUp = flamingo->Board().obstacles().IsCardLockerUpper(flamingo);
    return flamingo->m_flamingoWakeUp ? "show_wakeup" : "show";
}

/// The last to wake leads the flock. One that is awake leads only when none sleeps, as after an undo that covered it.
void RouseFlamingo(Ref<CardLocker> flamingo) {
    const bool mayLead = IsAsleep(flamingo) || std::ranges::none_of(flamingo->Board().obstacles().All(), IsAsleep);
    if (mayLead && !flamingo->m_mustBeDestroyed) {
        flamingo->MakeUnlockAction();
    }
}

Hit HitFlamingo(Ref<CardLocker> flamingo) {
    // The old state picks the clip: at take-off, one that wakes only now plays stay_unlock, and
    // one awake before plays unlock.
    const bool wasAwake = std::exchange(flamingo->m_flamingoWakeUp, true);
    if (!flamingo->m_mustBeDestroyed) {
        if (!flamingo->Board().obstacles().IsAllLockersUpper()) {
            return {.trigger = wasAwake ? "" : "wakeup", .kept = true, .ready = true};
        }
        UnlockAllFlamingo(flamingo);
    }
    return {.trigger = wasAwake ? "unlock" : "stay_unlock"};
}
