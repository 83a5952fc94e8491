/*
 * Turns fed cloud cards into puffs that count storm clouds down, and lets a spent cloud strike
 * cards. SetHealsForClouds must run while all the cloud cards are still on the table, since it
 * deals their number out as health. Each HitCloudCard then takes one point from a cloud and sends
 * it a puff, whose landing asks the cloud to unlock. HitCloud strikes only when the health is used
 * up, the game is in play and the cloud is freed; otherwise the cloud stays, and
 * CheckNeedUnlocClound can ask again later.
 */
#include "table/obstacles/mechanics/clouds.h"

#include "core/common/lots.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/shots.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_names.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

namespace {

constexpr Turns kCloudTurns{122, 127};
constexpr int kStrikes = 2;
constexpr float kPuffFlightTime = 1;

void CreateMiniCloud(GameBoard& board, Vec2 position) {
    Obstacles& obstacles = board.obstacles();
    const Ref<CardLocker> cloud = WeakestLiving(obstacles.GetLockersByType(CardLockerType::CLOUDS));
    if (!cloud) {
        return;
    }
    // The point is booked at launch, not on landing, so a second puff sent meanwhile sees the
    // lower health when it picks its cloud. At zero the timer covers the flight and the unlock
    // clip; the landing clears it.
    if (--cloud->m_health == 0) {
        obstacles.m_timeFlyingStaminaFromAb = cloud->GetUnlockAnimLength() + kPuffFlightTime;
    }

    const Ref<Node> puff = board.Spawn(LockerTemplatePath("mini_clouds"), board.m_cardsLayer);
    puff->SetPosition(position);
    puff->SetSorting(kCardsLayer, obstacles.GetMaxOrderIdOnField() + 1);
    Tween::Move(puff, cloud->Position(), kPuffFlightTime)
        .Ease(Ease::InOutCubic)
        .While(board.attempt())
        .OnComplete([&obstacles, puff, cloud] {
            obstacles.m_timeFlyingStaminaFromAb = 0;
            puff->Destroy();
            cloud->MakeUnlockAction();
        });
}

void UnlockCloud(Ref<CardLocker> cloud) {
    GameBoard& board = cloud->Board();
    std::vector<Ref<Card>> candidates = board.cards().GetUpperCards({.needSkipOnOpen = true});
    std::erase_if(candidates, [](Ref<Card> card) { return card->m_onFly; });
    const std::vector<Ref<Card>> picks = TakeRandom(candidates, kStrikes, Globals.gRand);

    std::vector<Ref<Node>> bolts;
    for (const Ref<Card> card : picks) {
        // Marked before the first shot, which may set another cloud off.
        card->m_onFly = true;
        bolts.push_back(CreateLightnings(board, card->node(), cloud->node()));
    }
    for (const Ref<Card> card : picks) {
        MakeShotAction(board, card);
    }
    DestiyLightnings(board, bolts);
}

}  // namespace

void SetHealsForClouds(const GameBoard& board) {
    const Lockers clouds = board.obstacles().GetLockersByType(CardLockerType::CLOUDS);
    if (!kCloudTurns.Hold(board) || clouds.empty()) {
        return;
    }
    const std::size_t puffs = board.obstacles().GetLockersByType(CardLockerType::CLOUDS_SCOOP).size();
    for (const Ref<CardLocker> cloud : clouds) {
        // With 7 puffs and 3 clouds each gets 2, and the last one gets the remaining 1 for a total
        // of 3. The early return on no clouds also guards this division.
        cloud->m_health = static_cast<int>(puffs / clouds.size());
    }
    clouds.back()->m_health += static_cast<int>(puffs % clouds.size());
}

Hit HitCloudCard(Ref<CardLocker> cloudCard) {
    CreateMiniCloud(cloudCard->Board(), cloudCard->Position());
    return {};
}

void CheckNeedUnlocClound(Ref<CardLocker> cloud) {
    if (cloud->m_health <= 0) {
        cloud->MakeUnlockAction();
    }
}

Hit HitCloud(Ref<CardLocker> cloud) {
    const Obstacles& obstacles = cloud->Board().obstacles();
    if (cloud->m_health <= 0 && obstacles.IsInPlay() && obstacles.IsFreed(cloud)) {
        UnlockCloud(cloud);
        return {};
    }
    const int health = cloud->m_health;
    return {.trigger = health > 0 ? Format("{0}_to_{1}_heals", health, health - 1) : "", .kept = true, .ready = true};
}
