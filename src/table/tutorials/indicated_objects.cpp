/*
 * Finds where a tutorial's arrows should stand for a named object. The name is looked up first
 * among the obstacles, then as the pair of opening cards, and last among the parts of the
 * interface. Obstacles share one arrow placed by their table entry, the opening cards get one
 * each, and an interface part gets one beside it. Missing objects mostly lead to an empty list, so
 * callers must be ready for no arrows.
 */
#include "table/tutorials/indicated_objects.h"

#include "core/common/nodes_of.h"
#include "core/globals.h"
#include "economy/offers/starter_kit_button.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck_row.h"
#include "table/play/deck_top_ups.h"
#include "table/play/energy_bottles.h"
#include "table/play/open_pile.h"
#include "table/scoring/combo.h"
#include "table/scoring/stars.h"
#include "table/table_hud.h"
#include "table/tutorials/obstacle_lessons.h"
#include "table/tutorials/tutorial_presses.h"
#include "table/wild/wild_row.h"

namespace {

// In shares of an object's size, counted from its position: half the width to the left and half
// the height up.
constexpr Vec2 kUpperLeft{-0.5f, 0.5f};

/// For a part of the interface, which shrinks on a narrow screen. `shares` count in its width and height.
std::vector<Vec2> Beside(Ref<Node> obj, Vec2 shares, Vec2 offset = {}) {
    if (!obj) {
        return {};
    }
    // The offset shrinks along with the object. For a size of 100 by 80, shares of {-0.5, 0.5}, an
    // offset of {0, 50} and a scale of 0.8, the arrow stands at the position plus {-40, 72}.
    return {obj->Position() + (obj->Size() * shares + offset) * Globals.gNoneWideScaleCoeff};
}

std::vector<Ref<Node>> ObjectsOf(const GameBoard& board, const ObstaclePlace& place) {
    if (const auto* cards = std::get_if<CardTypes>(&place.kind)) {
        return NodesOf(board.obstacles().GetCardsByType(*cards));
    }
    Lockers lockers = board.obstacles().GetLockersByType(std::get<CardLockerType>(place.kind));
    // Dropped before the place is worked out, so the middle, the first and the fifth from the end
    // are all counted among the lockers that remain.
    std::erase_if(lockers, [&place](Ref<CardLocker> locker) { return !place.IsHealthyEnough(locker->m_health); });
    return NodesOf(lockers);
}

std::vector<Vec2> BesideObstacles(const GameBoard& board, const ObstaclePlace& place) {
    const std::vector<Ref<Node>> objects = ObjectsOf(board, place);
    std::vector<Vec2> positions;
    for (const Ref<Node>& obj : objects) {
        positions.push_back(obj->Position());
    }
    // With no objects left, `Among` gives nothing, whatever the centre is.
    const std::optional<Vec2> arrow = place.Among(positions, CenterOf(objects));
    return arrow ? std::vector{*arrow} : std::vector<Vec2>{};
}

/// The two cards that the very first level opens with.
std::vector<Vec2> BesideFirstMoves(const GameBoard& board) {
    std::vector<Vec2> places;
    for (const Ref<Card>& card : board.cards().GetUpperCards()) {
        if (card->Name() == "6_clubs" || card->Name() == "8_hearts") {
            // The six gets its arrow at the lower right corner, the eight at the lower left. Other
            // uncovered cards are passed over, so there may be fewer than two arrows.
            const Vec2 corner{card->Name() == "6_clubs" ? 0.5f : -0.5f, -0.5f};
            places.push_back(card->node()->Position() + card->node()->Size() * corner);
        }
    }
    return places;
}

/// The button has no place of its own: it is laid on the deck's top card whenever it shows.
std::vector<Vec2> BesideEndComboButton(const GameBoard& board) {
    const Ref<Card> top = board.deckRow().TopCard();
    // The shares are zero, so the card's size plays no part: the arrow stands at the card's
    // position, moved by half the button's own size to its upper left.
    return Beside(top ? top->node() : Ref<Node>(), {}, board.combo().EndComboObj()->Size() * kUpperLeft);
}

std::vector<Vec2> BesideInterface(const GameBoard& board, std::string_view name) {
    // Companion buttons are tried before the fixed names below, so a companion's name would win
    // over an equal one there.
    if (const Ref<Node> button = CompanionButtonNamed(board, name)) {
        return Beside(button, {1, 1});
    }
    if (name == "opened_deck_card") {
        return Beside(board.pile().OpenedDeckCard()->node(), kUpperLeft);
    }
    if (name == "combo_count_label") {
        return Beside(board.combo().ComboCountLabel()->node(), kUpperLeft);
    }
    if (name == "end_combo") {
        return BesideEndComboButton(board);
    }
    if (name == "m_rightPartTopHud") {
        // Half a width to the left and a full height down, which puts the arrow clear below the
        // panel.
        return Beside(board.hud().GameHudTop()->Find("right_part"), {-0.5f, -1});
    }
    if (name == "star_combination") {
        return Beside(board.stars().StarObject(0), {1, 1});
    }
    if (name == "energy_bottle") {
        return Beside(board.bottles().EnergyBottle(), {-1, 1});
    }
    if (name == "starter_kit") {
        return Beside(board.starterKit()->node(), {-1, -1});
    }
    if (name == "wild_card" || name == "wild_card_action") {
        // The extra 50 lifts the arrow above the corner, before scaling.
        return Beside(board.wildRow().DeckFromWildObj(), kUpperLeft, {0, 50});
    }
    if (name == "add_wild_card_button") {
        return Beside(board.wildRow().AddWildCardButton()->node(), {-0.5f, 0}, {0, 50});
    }
    if (name == "buy_cards_button") {
        return Beside(board.topUps().BuyCardsButton()->node(), {-0.5f, -0.5f});
    }
    return {};
}

}  // namespace

std::vector<Vec2> GetIndicatedObjPosForTutor(const GameBoard& board, std::string_view name) {
    // Obstacle places are plain world offsets and, unlike those of the interface, aren't scaled
    // for narrow screens.
    if (const ObstaclePlace* place = FindObstaclePlace(name)) {
        return BesideObstacles(board, *place);
    }
    if (name == "low_hight_cards") {
        return BesideFirstMoves(board);
    }
    return BesideInterface(board, name);
}
