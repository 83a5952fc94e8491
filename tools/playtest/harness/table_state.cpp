/*
 * Describes the card table for the state line, under the key "table". DescribeTable reads the
 * current board afresh at each call and leaves the lists of cards and obstacles to two helpers,
 * which round positions to whole world units. It only reads, so asking for the state makes no move
 * in the game.
 */
#include "core/globals.h"
#include "harness/state.h"
#include "table/boss/boss.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/open_pile.h"
#include "table/scoring/combo.h"
#include "table/scoring/stars.h"

#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

/// In the order of `GameState`.
constexpr const char* kStateNames[] = {
    "NONE",
    "UPDATE_CARDS_PHYSX_STATE",
    "START_FLY_STATE",
    "IS_ON_FLY_STATE",
    "PLAY",
    "WIN",
    "WIN_GOLEM",
    "LOSE",
    "BEDUIN_FLY_TO_SHUFFLE",
    "BEDUIN_FLY_FROM_SHUFFLE",
    "CHANGE_SET",
    "TEST_LEVEL",
    "FINAL_TEST",
    "SHOW_NEW_AB",
    "SALT_SCOOP",
    "LIZZARD_SNAIL",
};

Json DescribeCards(const TableCards& cards) {
    // Made an array from the start, so a table without cards gives [] and not null.
    Json list = Json::array();
    for (const Ref<Card> card : cards.AllCards()) {
        const Vec2 position = card->node()->Position();
        // The list holds covered and face-down cards too. "faceUp" is the card's own flag, while
        // "uncovered" is the table's answer on whether the card is available, so the two are given
        // apart.
        list.push_back({{"name", card->Name()},
                        {"x", std::lround(position.x)},
                        {"y", std::lround(position.y)},
                        {"faceUp", card->m_opened},
                        {"uncovered", cards.IsCardAvailable(card, {.needSkipLockTimeCard = true})}});
    }
    return list;
}

Json DescribeObstacles(const Obstacles& obstacles) {
    Json list = Json::array();
    for (const Ref<CardLocker> locker : obstacles.All()) {
        // Health and "shown" come from the locker, but "freed" is asked of the Obstacles
        // collection that holds it.
        list.push_back({{"kind", locker->Kind().name},
                        {"health", locker->m_health},
                        {"x", std::lround(locker->Position().x)},
                        {"y", std::lround(locker->Position().y)},
                        {"shown", locker->WasShown()},
                        {"freed", obstacles.IsFreed(locker)}});
    }
    return list;
}

Json DescribeTable(Harness& /*game*/) {
    // The app is tested first, so the board is not asked for before there is a game.
    const Ref<GameBoard> board = Globals.gGameApp ? GameBoard::Current() : Ref<GameBoard>();
    if (!board) {
        // CollectState drops a null entry, so a state without "table" means that no table is open.
        return nullptr;
    }
    // The state's number is the index into kStateNames: 4 gives "PLAY". A value added to GameState
    // needs its name at the same place, or later names shift and the last index runs past the end.
    // "golemHealth" stays in the entry as null outside a boss fight, since only whole entries are
    // dropped.
    return {{"state", kStateNames[static_cast<int>(board->GetState())]},
            {"turn", board->level().m_turnId},
            {"hand", board->level().m_handId},
            {"openCard", board->pile().GetOpenedCardName()},
            {"deck", board->deck().Count()},
            {"combo", board->combo().Count()},
            {"series", board->stars().Series()},
            {"stars", board->stars().EarnedCount()},
            {"golemHealth", board->level().m_isBossFight ? Json(board->boss().Health()) : Json()},
            {"cards", DescribeCards(board->cards())},
            {"obstacles", DescribeObstacles(board->obstacles())}};
}

const bool kRegistered = RegisterState("table", &DescribeTable);

}  // namespace
