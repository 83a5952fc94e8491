/*
 * Plugs a geyser with stones, lowering its jet and its collider. InitGeyser must run before the
 * height is first set, as it derives the step from the collider's full height.
 * SetGeyserHealthOnStart makes health the number of stones. MoveStoneToGeyser flies a stone to the
 * mouth and then unlocks the geyser; HitGeyser takes off a point, updates collider and clip, and
 * has the uncovered cards opened. At zero the sound stops and the geyser isn't kept.
 */
#include "table/obstacles/mechanics/geyser.h"

#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>

namespace {

constexpr int kMostStones = 6;
/// With this many stones to go, or fewer, the jet is low.
constexpr int kLowJet = 3;

Ref<CardLocker> TheGeyser(const GameBoard& board) {
    const Lockers geysers = board.obstacles().GetLockersByType(CardLockerType::GEYSER);
    return geysers.empty() ? Ref<CardLocker>() : geysers.front();
}

void SetHeightPostGeyser(Ref<CardLocker> geyser) {
    const Ref<BoxCollider> collider = geyser->Collider();
    const float step = geyser->m_stepColiderGeyser;
    // The collider is 6 steps high while more than 3 stones remain, and 3 steps from then on.
    const auto steps = static_cast<float>(geyser->m_health <= kLowJet ? kLowJet : kMostStones);
    collider->SetSize({collider->Size().x, step * steps});
    collider->SetOffset({collider->Offset().x, -step * static_cast<float>(kMostStones - geyser->m_health) / 2});
}

void SetVisualHeightGeyser(Ref<CardLocker> geyser) {
    if (geyser->m_health == 0) {
        geyser->Play("geyser_stop");
    }
    geyser->Play(geyser->m_health <= kLowJet ? "geyser_1" : "geyser_2");
}

std::string RocksTrigger(Ref<CardLocker> geyser) {
    // Health 4 means that two of six stones are in, so show_2_rocks; health above six still gives
    // show_0_rocks.
    return Format("show_{0}_rocks", std::max(0, kMostStones - geyser->m_health));
}

Vec2 GetGeyserDummyPosForStone(Ref<CardLocker> geyser) {
    const Ref<Node> mouth = geyser->node()->Find("stone_dummy_pos");
    return myassert(bool(mouth), "The geyser has no mouth") ? mouth->Position() : geyser->Position();
}

}  // namespace

void SetGeyserHealthOnStart(const GameBoard& board) {
    const Lockers stones = board.obstacles().GetLockersByType(CardLockerType::GEYSER_STONE);
    if (const Ref<CardLocker> geyser = TheGeyser(board); geyser && !stones.empty()) {
        geyser->m_health = static_cast<int>(stones.size());
        SetHeightPostGeyser(geyser);
    }
}

void InitGeyser(Ref<CardLocker> geyser) {
    geyser->m_stepColiderGeyser = geyser->Collider()->Size().y / kMostStones;
    geyser->StartSpecialSound("steam_on_cards", 3);
}

std::string ShowGeyser(Ref<CardLocker> geyser) {
    SetVisualHeightGeyser(geyser);
    return RocksTrigger(geyser);
}

Hit HitGeyser(Ref<CardLocker> geyser) {
    const bool isPlugged = --geyser->m_health <= 0;
    SetHeightPostGeyser(geyser);
    SetVisualHeightGeyser(geyser);
    if (isPlugged) {
        geyser->StopSpecialSound();
    }
    GameBoard& board = geyser->Board();
    // The wait puts this after the collider change above and after the return of this hit.
    board.Later(0.1f, [&board] { board.obstacles().OpenUncoveredCards(); });
    return {.trigger = RocksTrigger(geyser), .kept = !isPlugged};
}

void MoveStoneToGeyser(Ref<CardLocker> stone) {
    GameBoard& board = stone->Board();
    const Ref<CardLocker> geyser = TheGeyser(board);
    if (!geyser) {
        board.obstacles().Discard(stone);
        return;
    }
    SetOff(stone);
    FlyTo(stone, GetGeyserDummyPosForStone(geyser), 1).Ease(Ease::OutBack).OnComplete([&board, stone, geyser] {
        // The geyser is unlocked only after the stone's own clip, whose length Play gives; then
        // the stone is destroyed.
        board.Later(stone->Play("unlock"), [stone, geyser] {
            geyser->MakeUnlockAction();
            stone->node()->Destroy();
        });
    });
}

// Closes the cards counted as uncovered that the geyser touches, and clears m_upperCard so that
// they no longer count. Without a geyser no card changes, and only the colours are set again.
void CloseUperCardLockGeyser(const GameBoard& board) {
    const Ref<CardLocker> geyser = TheGeyser(board);
    for (const Ref<Card> card : board.cards().AllCards()) {
        if (geyser && card->m_upperCard && geyser->IsIntersectedByCard(card)) {
            card->CloseCard();
            card->m_upperCard = false;
        }
    }
    board.cards().SetCardsColor();
}
