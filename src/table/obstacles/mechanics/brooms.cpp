/*
 * Sends a tool to one target, from the choice through the flight to the hit. The target is claimed
 * at departure and not at landing, so that tools in the air together don't all pick the same one.
 * A blooming flower takes several claims: each lowers its health at once, and HitBloomingFlower
 * later reads what is left to choose the clip.
 */
#include "table/obstacles/mechanics/brooms.h"

#include "core/core.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

#include <cmath>

namespace {

using enum CardLockerType;

constexpr float kTurnTime = 0.2f;
constexpr float kBeeFlightTime = 1.5f;
constexpr float kBloomDelay = 0.5f;

bool IsBee(Ref<CardLocker> tool) {
    return tool->Type() == BEE || tool->Type() == BEE_HIDE;
}

Ref<CardLocker> GetSandCardLockerToMove(Ref<CardLocker> tool) {
    Lockers candidates = tool->Board().obstacles().All();
    std::erase_if(candidates, [](Ref<CardLocker> locker) {
        const CardLockerType type = locker->Type();
        return (type != SAND && type != FLOWER && type != BLOOMING_FLOWER) || locker->m_needSkipInFind;
    });
    // The first candidate decides the rule for the whole list. Going by the least health finishes
    // one flower before the next is begun: of two at 3 and 3, the first claim leaves 2 and 3, so
    // the next tool picks the 2.
    const bool goesByHealth = !candidates.empty() && candidates.front()->Type() == BLOOMING_FLOWER;
    return goesByHealth ? WeakestLiving(candidates) : NearestTo(tool->Position(), candidates);
}

void Claim(Ref<CardLocker> target) {
    // The health is lowered only for a blooming flower. From 3 it goes to 2, 1 and 0, and the
    // third claim takes the flower out of the search; other targets are taken out by their first.
    target->m_needSkipInFind = target->Type() != BLOOMING_FLOWER || --target->m_health <= 0;
}

/// Starts once the tool has turned.
Tween StartFlight(Ref<CardLocker> tool, Vec2 to) {
    if (IsBee(tool)) {
        tool->Play("fly");
        return FlyTo(tool, to, kBeeFlightTime).Delay(kTurnTime).Ease(Ease::InOutCubic);
    }
    if (tool->Type() == BLOOM) {
        tool->After(kBloomDelay, [tool] { tool->Play("fly"); });
    }
    // A BLOOM waits 0.2 + 0.5 = 0.7 s before it moves, so its "fly" clip, begun at 0.5 s, is
    // already running by then.
    return FlyTo(tool, to, FlightTime(tool, to)).Delay(kTurnTime + (tool->Type() == BLOOM ? kBloomDelay : 0));
}

void TurnTowards(Ref<CardLocker> tool, Ref<CardLocker> target) {
    const Ref<Node> node = tool->node();
    if (tool->Type() == BEE && target->Position().x > tool->Position().x) {
        node->SetScale(node->Scale() * Vec2{-1, 1});
    }
    const float heading = IsBee(tool) ? HeadingTo(tool->Position(), target->Position()) : target->node()->Angle();
    // The remainder brings the difference within 180 degrees either way, so the tool turns the
    // short way round: from 350 to 10 it turns by 20 to 370, and not back by 340.
    Tween::Rotate(node, node->Angle() + std::remainder(heading - node->Angle(), 360.0f), kTurnTime);
}

}  // namespace

void MoveBroomToSandCard(Ref<CardLocker> tool) {
    const Ref<CardLocker> target = GetSandCardLockerToMove(tool);
    if (!target) {
        tool->Board().obstacles().Discard(tool);
        return;
    }
    Claim(target);
    SetOff(tool);
    PlaySound("scoop_start_to_sand");
    TurnTowards(tool, target);
    StartFlight(tool, target->Position()).OnComplete([tool, target] {
        tool->DestroyAfter(tool->Play("unlock"));
        // The target is tested again because it may have gone during the flight; the tool ends
        // either way.
        if (target) {
            target->MakeUnlockAction();
        }
    });
}

Hit HitBloomingFlower(Ref<CardLocker> flower) {
    if (flower->m_health <= 0) {
        return {};
    }
    // With claims landing one by one on a flower of health 3, the first finds 2 and plays
    // "show_1", the second finds 1 and plays "show_2", and the third finds 0 and gets the default
    // hit above.
    return {.trigger = flower->m_health == 1 ? "show_2" : "show_1", .kept = true};
}
