/*
 * Matches freed food with a lizzard that is not already running, and plays the meal.
 * CheckNeedMoveLizzardToFood picks by health, MoveLizzardToFood makes the trip, and
 * HitMovingLizzard then reads the health that was lowered at the start. m_moveAction marks a busy
 * lizzard, m_onBreakeLockAction a food that is spoken for.
 */
#include "table/obstacles/mechanics/moving_lizards.h"

#include "core/core.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>

namespace {

using enum CardLockerType;

/// Of two that are as hungry, the first goes if there is still food in its own column.
Ref<CardLocker> CheckMoveLizzardOverlapsFood(Ref<CardLocker> lizzardX, Ref<CardLocker> lizzardY) {
    const Column column = lizzardX->Board().obstacles().GetLockerColumn(lizzardX);
    const bool hasFood = std::ranges::any_of(LockersIn(column, MOVING_LIZZARD_FOOD),
                                             [](Ref<CardLocker> food) { return !food->m_onBreakeLockAction; });
    // With no column to search, lizzardX is kept too.
    return column.empty() || hasFood ? lizzardX : lizzardY;
}

// Null when all are running; the caller then leaves the food lying.
Ref<CardLocker> Hungriest(const Lockers& lizzards) {
    Ref<CardLocker> choice;
    for (const Ref<CardLocker> lizzard : lizzards) {
        if (lizzard->m_moveAction) {
            continue;
        }
        if (!choice || lizzard->m_health > choice->m_health) {
            choice = lizzard;
        } else if (lizzard->m_health == choice->m_health) {
            choice = CheckMoveLizzardOverlapsFood(choice, lizzard);
        }
    }
    return choice;
}

void MoveLizzardToFood(Ref<CardLocker> lizzard, Ref<CardLocker> food) {
    PlaySound("medusa_start_fly");
    RaiseAboveTable(lizzard, 2);
    --lizzard->m_health;
    lizzard->m_moveAction = true;
    FlyTo(lizzard, food->Position(), 1).OnComplete([lizzard, food] {
        Obstacles& obstacles = lizzard->Board().obstacles();
        lizzard->MakeUnlockAction();
        // Cleared before CheckNeedBreakLock, or Hungriest would still skip this lizzard when
        // waiting food is checked again.
        lizzard->m_moveAction = false;
        food->MakeUnlockAction();
        obstacles.OpenUncoveredCards();
        obstacles.CheckNeedBreakLock();
    });
}

}  // namespace

void CheckNeedMoveLizzardToFood(Ref<CardLocker> food) {
    Obstacles& obstacles = food->Board().obstacles();
    const Lockers lizzards = obstacles.GetLockersByType(MOVING_LIZZARD);
    if (lizzards.empty()) {
        obstacles.Discard(food);
        return;
    }
    food->Show();
    if (const Ref<CardLocker> lizzard = Hungriest(lizzards)) {
        // Set only after the choice, since CheckMoveLizzardOverlapsFood passes over flagged food
        // and this one has to count.
        food->m_onBreakeLockAction = true;
        MoveLizzardToFood(lizzard, food);
    }
}

Hit HitMovingLizzard(Ref<CardLocker> lizzard) {
    // A meal booked at health 3 leaves 2 and plays "3_to_2_heals"; after "1_to_0_heals" the
    // lizzard isn't kept.
    const int health = lizzard->m_health;
    return {.trigger = Format("{0}_to_{1}_heals", health + 1, health), .kept = health > 0, .ready = true};
}
