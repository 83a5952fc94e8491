/*
 * Sends shoals of fish to coral and wears the coral down. CheckNeedShowFishScoop shows a shoal
 * only while there is health left for it to eat; MoveFishToCoral then picks a coral, takes off one
 * point and starts the swim. On arrival Nibble plays the bite, and only when the slowest small
 * fish is done do shoal and coral unlock. The clips in HitCoral thus rely on health that was
 * lowered beforehand.
 */
#include "table/obstacles/mechanics/coral.h"

#include "core/core.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>

namespace {

constexpr int kFullHealth = 3;

Lockers Corals(Ref<CardLocker> fish) {
    return fish->Board().obstacles().GetLockersByType(CardLockerType::CORAL);
}

/// Gives the time until the last small fish has finished.
float SetTrigetAnimatroGroupFish(Ref<CardLocker> shoal, const std::string& triger, bool needDelay) {
    float longest = 0;
    for (const Ref<Node> fish : shoal->CoralFishes()) {
        const Ref<Animator> anim = fish->Get<Animator>();
        const float delay = needDelay ? engine::EngineRandom().Range(0.0f, 1.0f) : 0;
        anim->After(delay, [anim, triger] { anim->SetTrigger(triger); });
        longest = std::max(longest, delay + anim->ClipLength(triger).value_or(0));
    }
    return longest;
}

void SetDirectionFish(Ref<CardLocker> shoal, Vec2 target) {
    for (const Ref<Node> fish : shoal->CoralFishes()) {
        // The width is taken from the height with a sign, so a turn that starts while another is
        // still running ends at full width.
        Tween::ScaleX(fish, (fish->Position().x < target.x ? 1.0f : -1.0f) * fish->Scale().y, 0.1f);
    }
}

void Nibble(Ref<CardLocker> fish, Ref<CardLocker> coral, Vec2 place) {
    SetDirectionFish(fish, place);
    fish->Board().Later(SetTrigetAnimatroGroupFish(fish, "action", false), [fish, coral] {
        fish->MakeUnlockAction();
        if (coral) {
            coral->MakeUnlockAction();
        }
    });
}

}  // namespace

std::string ShowCoral(Ref<CardLocker> coral) {
    return Format("show_{0}", kFullHealth + 1 - coral->m_health);
}

Hit HitCoral(Ref<CardLocker> coral) {
    // A coral of 3 that has been bitten once stands at 2, plays action_1 and stays; at 0 it plays
    // action_3 and goes.
    return {.trigger = Format("action_{0}", kFullHealth - coral->m_health), .kept = coral->m_health > 0};
}

std::string ShowFish(Ref<CardLocker> fish) {
    SetTrigetAnimatroGroupFish(fish, "show", true);
    return "show";
}

void CheckNeedShowFishScoop(Ref<CardLocker> fish) {
    Obstacles& obstacles = fish->Board().obstacles();
    const auto shown = std::ranges::count_if(obstacles.GetLockersByType(CardLockerType::FISH),
                                             [](Ref<CardLocker> shoal) { return shoal->WasShown(); });
    // With untouched corals of 3 and 2 the total is 5: the fifth shoal is shown after four others,
    // and a sixth is discarded.
    if (shown < TotalHealth(Corals(fish))) {
        fish->Show();
    } else {
        obstacles.Discard(fish);
    }
}

void MoveFishToCoral(Ref<CardLocker> fish) {
    const Ref<CardLocker> coral = WeakestLiving(Corals(fish));
    if (!coral) {
        fish->Board().obstacles().Discard(fish);
        return;
    }
    --coral->m_health;
    SetOff(fish);
    const Vec2 place = coral->Position();
    SetDirectionFish(fish, place);
    SetTrigetAnimatroGroupFish(fish, "move", false);
    PlaySound("fishes");
    FlyTo(fish, place, 1).Delay(0.45f).Ease(Ease::InOutCubic).OnComplete([=] { Nibble(fish, coral, place); });
}
