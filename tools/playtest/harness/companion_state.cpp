/*
 * Reports the companions' side of the table to the harness state: stamina, cooldowns, running
 * abilities and the wild row. It reads the live board on each request and keeps nothing between
 * them.
 */
#include "core/core.h"
#include "harness/state.h"
#include "table/cards/card.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/wild/wild_row.h"

namespace {

using Json = nlohmann::ordered_json;

/// The cooldowns of those who have joined, by character name.
Json DescribeCooldowns(const Cooldowns& cooldowns) {
    // Starts as an object, so that it is {} and not null when nobody has joined.
    Json list = Json::object();
    for (const CompanionKind& kind : CompanionKinds()) {
        if (HasJoined(kind.name)) {
            list[std::string(kind.character)] = cooldowns.Of(kind.name);
        }
    }
    return list;
}

Json DescribeCompanions(Harness& /*game*/) {
    // Without the application the board isn't asked for; the empty reference then reports null, as
    // it does away from the table.
    const Ref<GameBoard> board = Globals.gGameApp ? GameBoard::Current() : Ref<GameBoard>();
    if (!board) {
        return nullptr;
    }
    Json wildRow = Json::array();
    for (const Ref<Card> card : board->wildRow().Cards()) {
        wildRow.push_back(card->Name());
    }
    return {{"stamina", Profile().m_stamina},
            {"cooldowns", DescribeCooldowns(board->companions().cooldowns())},
            {"abilityRuns", board->locks().m_actionAb},
            {"archerAims", board->locks().m_inArcherActionState},
            {"wildRow", wildRow}};
}

const bool kRegistered = RegisterState("companions", &DescribeCompanions);

}  // namespace
