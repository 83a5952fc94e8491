/*
 * Lets one hammer break the crystals in two stages. HitCrystalHammer waits for the blow and then
 * asks each crystal to unlock, while MakeCrystallHammerAction draws the sparks. HitCrystal
 * finishes a freed crystal at once but only marks a covered one, which CheckBreakCrystals unlocks
 * later.
 */
#include "table/obstacles/mechanics/crystals.h"

#include "core/core.h"
#include "table/game_board.h"
#include "table/obstacles/locker_names.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/obstacles.h"

namespace {

/// When the hammer's clip brings it down.
constexpr float kStrikeDelay = 1;
constexpr Vec2 kHammerHead{0, 130};

void UnlockCrystalsLocker(const GameBoard& board) {
    for (const Ref<CardLocker> crystal : board.obstacles().GetLockersByType(CardLockerType::CRYSTAL)) {
        crystal->MakeUnlockAction();
    }
}

}  // namespace

std::string ShowCrystal(Ref<CardLocker> /*crystal*/) {
    return "crystal_unhide";
}

void CheckBreakCrystals(Ref<CardLocker> crystal) {
    if (crystal->m_crystalDestoyed) {
        crystal->MakeUnlockAction();
    }
}

Hit HitCrystal(Ref<CardLocker> crystal) {
    if (crystal->Board().obstacles().IsFreed(crystal)) {
        return {.trigger = "crystal_destroyed_action"};
    }
    crystal->m_crystalDestoyed = true;
    return {.trigger = "crystal_destroying", .kept = true, .ready = true};
}

Hit HitCrystalHammer(Ref<CardLocker> hammer) {
    GameBoard& board = hammer->Board();
    board.obstacles().AttachScoopToCardLayer(hammer);
    // The callback holds the board and not the hammer, because the empty hit doesn't keep the
    // hammer.
    board.Later(kStrikeDelay, [&board] { UnlockCrystalsLocker(board); });
    return {};
}

void MakeCrystallHammerAction(Ref<CardLocker> hammer) {
    for (const Ref<CardLocker> crystal : hammer->Board().obstacles().GetLockersByType(CardLockerType::CRYSTAL)) {
        const Ref<Node> spark = Instantiate(LockerTemplatePath("crystal_hammer_lightning"), hammer->node());
        spark->SetLocalPosition(kHammerHead);
        // The spark is a child of the hammer, so the hammer's own angle is taken off the heading.
        spark->SetAngle(HeadingTo(spark->Position(), crystal->Position()) - hammer->node()->Angle());
        const float reach = engine::Distance(spark->Position(), crystal->Position());
        // A spark 100 high at world scale 0.5 covers 50, so a reach of 300 needs a scale of 6.
        spark->SetScale({1, reach / (spark->Size().y * spark->WorldScale().y)});
    }
}
