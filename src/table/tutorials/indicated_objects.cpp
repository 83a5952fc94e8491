#include "table/tutorials/indicated_objects.h"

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
#include "table/tutorials/tutorial_presses.h"
#include "table/wild/wild_row.h"

#include <map>

namespace {

using enum CardLockerType;

struct LockerPlace {
    CardLockerType kind;
    Vec2 offset;            // from the middle of them all
    bool isFixedX = false;  // the offset's x is the place's own
};

const std::map<std::string_view, LockerPlace> kLockerPlaces = {
    {"locker_branch", {HOLDER, {0, -150}}},
    {"locker_swamp", {SWAMP, {-100, 150}}},
    {"locker_stones", {STONE, {-250, 0}}},
    {"locker_hammer", {HAMMER, {-100, -50}}},
    {"locker_snow", {SNOW, {300, -100}, true}},
    {"locker_snow_turn_76", {SNOW, {150, 50}}},
    {"locker_snow_turn_101", {SNOW, {0, 150}}},
    {"locker_water", {WATER, {-50, -50}}},
    {"locker_fire", {FIRE, {-100, -100}}},
    {"locker_sand", {SAND, {-50, 50}}},
    {"locker_sand_scoop", {SAND_SCOOP, {0, -50}}},
    {"locker_spines", {SPINES, {0, -50}}},
    {"locker_sword", {SWORD, {350, -50}}},
    {"locker_lava", {LAVA, {-100, -100}}},
    {"locker_salt", {SALT, {300, 200}}},
    {"locker_frozen", {FROZEN, {300, 100}}},
    {"locker_flower", {FLOWER, {-100, 100}}},
    {"locker_moss", {MOSS, {-50, -50}}},
    {"locker_wind", {WIND, {-100, -50}}},
    {"locker_geyser", {GEYSER, {-200, -100}}},
    {"locker_geyser_stone", {GEYSER_STONE, {200, -100}, true}},
    {"locker_blooming_flower", {BLOOMING_FLOWER, {-100, -100}}},
    {"locker_bloom", {BLOOM, {-200, 100}}},
    {"locker_lizard", {LIZZARD, {-200, -200}}},
    {"locker_crystal", {CRYSTAL, {100, -100}}},
    {"locker_flamingo", {FLAMINGO, {0, 0}}},
    {"locker_coral", {CORAL, {-450, 100}}},
    {"locker_flyingRocks", {FLYING_ROCKS, {-100, 0}}},
    {"locker_cloud", {CLOUDS, {-50, -50}}},
    {"locker_portal", {CARD_PORTAL, {200, -150}}},
    {"locker_make_swamp_card", {MEKE_SWAMP_CARD, {-100, 100}}},
    {"locker_moving_lizzard", {MOVING_LIZZARD, {100, 100}}},
    {"locker_scroll_closed_card", {SCROLL_CLOSED_CARD, {220, -60}}},
    {"locker_scroll_card", {CARD_HONEY, {250, -50}}},
    {"locker_card_bubble", {CARD_BUBBLE, {-50, 50}}},
    {"locker_card_closed_energy", {CARD_CLOSED_ENERGY, {0, 50}}},
    {"locker_ball_energy", {BALL_ENERGY, {-50, 50}}},
    {"locker_magical_rune", {MAGICAL_RUNE, {-100, -50}}},
};

struct CardPlace {
    CardTypes kind;
    std::size_t fromEnd;  // 1 is the last of its kind
    Vec2 offset;
};

const std::map<std::string_view, CardPlace> kCardPlaces = {
    {"card_ice", {CardTypes::ICE, 1, {-100, -50}}},
    {"card_water", {CardTypes::WATER, 5, {50, 50}}},
    {"card_ice_turn_76", {CardTypes::ICE, 5, {-900, 0}}},
    {"card_ice_turn_101", {CardTypes::ICE, 5, {100, 0}}},
};

constexpr Vec2 kUpperLeft{-0.5f, 0.5f};

/// `shares` count in the object's width and height.
std::vector<Vec2> Beside(Ref<Node> obj, Vec2 shares, Vec2 offset = {}) {
    if (!obj) {
        return {};
    }
    return {obj->Position() + obj->Size() * shares + offset};
}

std::vector<Vec2> BesideLockers(const GameBoard& board, const LockerPlace& place) {
    const Lockers lockers = board.obstacles().GetLockersByType(place.kind);
    if (lockers.empty()) {
        return {};
    }
    const Vec2 middle = GetLockersCenterPos(lockers);
    return {Vec2{place.isFixedX ? 0 : middle.x, middle.y} + place.offset};
}

std::vector<Vec2> BesideCard(const GameBoard& board, const CardPlace& place) {
    const std::vector<Ref<Card>> cards = board.obstacles().GetCardsByType(place.kind);
    if (cards.size() < place.fromEnd) {
        return {};
    }
    return Beside(cards[cards.size() - place.fromEnd]->node(), {}, place.offset);
}

std::vector<Vec2> BesideHungryLizard(const GameBoard& board) {
    for (const Ref<CardLocker>& lizard : board.obstacles().GetLockersByType(LIZZARD)) {
        if (lizard->m_health >= 2) {
            return Beside(lizard->node(), {}, {50, -50});
        }
    }
    return {};
}

/// The two cards that the very first level opens with.
std::vector<Vec2> BesideFirstMoves(const GameBoard& board) {
    std::vector<Vec2> places;
    for (const Ref<Card>& card : board.cards().GetUpperCards()) {
        if (card->Name() == "6_clubs" || card->Name() == "8_hearts") {
            places.push_back(Beside(card->node(), {card->Name() == "6_clubs" ? 0.5f : -0.5f, -0.5f}).front());
        }
    }
    return places;
}

/// The button has no place of its own: it is laid on the deck's top card whenever it shows.
std::vector<Vec2> BesideEndComboButton(const GameBoard& board) {
    const Ref<Card> top = board.deckRow().TopCard();
    return Beside(top ? top->node() : Ref<Node>(), {}, board.combo().EndComboObj()->Size() * kUpperLeft);
}

std::vector<Vec2> BesideInterface(const GameBoard& board, std::string_view name) {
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
    if (const auto place = kLockerPlaces.find(name); place != kLockerPlaces.end()) {
        return BesideLockers(board, place->second);
    }
    if (const auto place = kCardPlaces.find(name); place != kCardPlaces.end()) {
        return BesideCard(board, place->second);
    }
    if (name == "locker_lizard_smal") {
        return BesideHungryLizard(board);
    }
    if (name == "low_hight_cards") {
        return BesideFirstMoves(board);
    }
    return BesideInterface(board, name);
}
