/*
 * Turns the names used in phrase scripts into nodes of the table, with one set of names for
 * pulsing and another for lifting: all cards are "cards" in the first and "all_cards" in the
 * second. The result is a snapshot of the table at the time of the call. An unknown name gives an
 * empty list.
 */
#include "story/phrase_objects.h"

#include "core/common/nodes_of.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/hints.h"
#include "table/play/open_pile.h"
#include "table/tutorials/tutorial_presses.h"

#include <map>

namespace {

using enum CardLockerType;

// Two names share LIZZARD; the lookup narrows "small_lizzard" down afterwards.
const std::map<std::string_view, CardLockerType> kBlinkingLockers = {
    {"snow_lockers", SNOW},   {"holder", HOLDER},
    {"swamp_cards", SWAMP},   {"stone_cards", STONE},
    {"stone_hammer", HAMMER}, {"water_cards", WATER},
    {"fire_cards", FIRE},     {"sand_cards", SAND},
    {"spines", SPINES},       {"sand_broom", SAND_SCOOP},
    {"swords", SWORD},        {"waterfall", WATERFALL},
    {"lava", LAVA},           {"salt", SALT},
    {"frozen", FROZEN},       {"moss", MOSS},
    {"wind", WIND},           {"geyser", GEYSER},
    {"lizzard", LIZZARD},     {"geyser_stone", GEYSER_STONE},
    {"crystal", CRYSTAL},     {"small_lizzard", LIZZARD},
};

}  // namespace

std::vector<Ref<Node>> BlinkObjectsNamed(const GameBoard& board, std::string_view name) {
    if (const auto kind = kBlinkingLockers.find(name); kind != kBlinkingLockers.end()) {
        Lockers lockers = board.obstacles().GetLockersByType(kind->second);
        if (name == "small_lizzard") {
            // Only those with a health of exactly 2 stay. The list is a local one, so erasing from
            // it leaves the board's lockers alone.
            std::erase_if(lockers, [](Ref<CardLocker> lizard) { return lizard->m_health != 2; });
        }
        return NodesOf(lockers);
    }
    if (name == "ice_cards") {
        return NodesOf(board.obstacles().GetCardsByType(CardTypes::ICE));
    }
    // Easily confused: "waterfall_cards" finds cards of type WATER, while "water_cards" and
    // "waterfall" in the table above find lockers.
    if (name == "waterfall_cards") {
        return NodesOf(board.obstacles().GetCardsByType(CardTypes::WATER));
    }
    if (name == "cards") {
        return NodesOf(board.cards().AllCards());
    }
    return {};
}

std::vector<Ref<Node>> LiftedObjectsNamed(const GameBoard& board, std::string_view name) {
    if (name == "all_cards") {
        return NodesOf(board.cards().AllCards());
    }
    if (name == "opened_deck_card") {
        return {board.pile().OpenedDeckCard()->node()};
    }
    if (name == "undo_btn") {
        return {CompanionButtonNamed(board, "undo_button")};
    }
    if (name == "available_moves") {
        // Unlike the other names, this one also changes the state of the hints.
        board.hints().SetNeedUpdateBlinkMove(true);
        std::vector<Ref<Card>> cards = board.hints().GetAvailableMoves();
        // The open card is added to a local copy, so the hints' own moves stay as they are.
        cards.push_back(board.pile().OpenedDeckCard());
        return NodesOf(cards);
    }
    return {};
}
