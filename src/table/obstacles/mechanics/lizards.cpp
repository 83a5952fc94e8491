/*
 * Feeds snails to lizards, keeping two counts per lizard: m_health falls when a snail sets off,
 * m_snailsOnTheWay when it has been eaten. Buttons stay held from the start of the trip until
 * kMealTime after the meal.
 */
#include "table/obstacles/mechanics/lizards.h"

#include "table/game_board.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>

namespace {

/// The lizard's gulp and its scurrying off.
constexpr float kMealTime = 2;

void EatSnail(Ref<CardLocker> snail, Ref<CardLocker> lizard) {
    GameBoard& board = snail->Board();
    snail->node()->Destroy();
    // The snail comes off the count before the unlock, since HitLizzard counts those still coming.
    --lizard->m_snailsOnTheWay;
    lizard->MakeUnlockAction();
    board.Later(kMealTime, [&obstacles = board.obstacles()] {
        obstacles.ReleaseButtons();
        obstacles.OpenUncoveredCards();
        obstacles.CheckNeedBreakLock();
    });
}

}  // namespace

void InitLizzard(Ref<CardLocker> lizard) {
    lizard->Anim()->SetSpeed(engine::EngineRandom().Range(0.9f, 1.1f));
}

std::string ShowLizzard(Ref<CardLocker> lizard) {
    return lizard->m_health > 1 ? "show_1" : "show_2";
}

// With two snails on their way, health is 0: the first meal finds 0 + 1 and keeps the lizard, the
// second finds 0 + 0 and lets it go.
Hit HitLizzard(Ref<CardLocker> lizard) {
    const bool wantsMore = lizard->m_health + lizard->m_snailsOnTheWay > 0;
    return wantsMore ? Hit{.trigger = "unlock_1", .kept = true} : Hit{};
}

void MoveSnailToLizzard(Ref<CardLocker> snail, Ref<CardLocker> lizard) {
    Obstacles& obstacles = snail->Board().obstacles();
    obstacles.HoldButtons();
    SetOff(snail);
    // At least one above the lizard, and no lower than the snail was before.
    snail->SetRenderOrder(std::max(snail->GetRenderOrder(), lizard->GetRenderOrder() + 1));
    ++lizard->m_snailsOnTheWay;
    if (--lizard->m_health <= 0) {
        obstacles.TakeOffTable(lizard);
    }
    obstacles.OpenUncoveredCards();

    snail->Play("move");
    FlyTo(snail, lizard->Position(), 0.5f).Delay(0.8f).OnComplete([snail, lizard] {
        Tween::Alpha(snail->node(), 0, 0.5f).While(snail->Board().attempt()).OnComplete([snail, lizard] {
            EatSnail(snail, lizard);
        });
    });
}
