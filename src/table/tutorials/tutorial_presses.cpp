/*
 * Turns a tutorial step's object name into the nodes that a press may hit, and carries out such a
 * press as play would. `TutorialPressTargets` resolves the name, through `SingleTarget` for lone
 * objects, and `ForwardTutorialPress` uses that answer as its gate before it hands the press to
 * the helper for that name. A name that resolves to nothing gives null or an empty list, which
 * callers must expect. Separately, `GetAllCardLockersForTutor` collects the obstacle nodes that a
 * story lifts.
 */
#include "table/tutorials/tutorial_presses.h"

#include "core/common/nodes_of.h"
#include "economy/offers/starter_kit_button.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/companions/companion_button.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck_row.h"
#include "table/play/deck_top_ups.h"
#include "table/play/open_pile.h"
#include "table/play/play.h"
#include "table/scoring/level_end.h"
#include "table/tutorials/first_level.h"
#include "table/wild/wild_cards.h"
#include "table/wild/wild_row.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

using enum CardLockerType;

const std::map<std::string_view, NameAb> kCompanionButtons = {
    {"undo_button", NameAb::VIZARD}, {"knight_button", NameAb::GUARD}, {"beduin_button", NameAb::BEDUIN},
    {"archer_button", NameAb::ELVE}, {"dwarf_button", NameAb::DWARF},  {"triton_button", NameAb::TRITON},
};

const std::map<std::string_view, CardLockerType> kPressedLockers = {
    {"locker_swamp", SWAMP},
    {"locker_fire", FIRE},
    {"locker_bloom", BLOOM},
};

// `GetAllCardLockersForTutor` passes over lockers of these types; a locker of another type brings
// its whole column.
constexpr CardLockerType kNeverLifted[] = {SCOOP,    LAVA_SCOOP, SALT_SCOOP,     ICE_AXE, BEE,
                                           BEE_HIDE, SNAIL,      CRYSTAL_HAMMER, FISH};

std::vector<Ref<Card>> PlayableCards(const GameBoard& board) {
    std::vector<Ref<Card>> cards = board.cards().GetUpperCards();
    // Being uncovered is not enough: a card that can't go to the pile must not become a target, as
    // `CheckClickOnCardInTutor` would refuse it.
    std::erase_if(cards, [&](Ref<Card> card) { return !board.pile().IsCardCanFlyToDeck(card); });
    return cards;
}

Ref<Node> SingleTarget(const GameBoard& board, std::string_view name) {
    if (name == "end_combo") {
        const Ref<Card> top = board.deckRow().TopCard();
        // While the first level holds the deck locked, or the deck row has no top card, there is
        // no target, so a press can't draw early.
        return top && !board.firstLevel().IsDeckLocked() ? top->node() : Ref<Node>();
    }
    if (name == "wild_card_action") {
        return board.wildRow().DeckFromWildObj()->LastChild();
    }
    if (name == "add_wild_card_button") {
        return board.wildRow().AddWildCardButton()->node();
    }
    if (name == "buy_cards_button") {
        return board.topUps().BuyCardsButton()->node();
    }
    if (name == "starter_kit") {
        return board.starterKit()->State() ? board.starterKit()->node() : Ref<Node>();
    }
    // Names unknown here too end as null, since the companion lookup is the last resort.
    return CompanionButtonNamed(board, name);
}

/// By its plain rectangle, whatever lies over it.
bool CheckCklickOnGameObj(Ref<Node> obj) {
    return BaseBoard::IsMouseOnIcon(obj);
}

bool CheckClickOnCardInTutor(const GameBoard& board) {
    // Cards overlap, so this asks play what lies under the pointer instead of testing each card's
    // rectangle. An object that is no card ends as null.
    const Ref<Node> pressed = board.play().ObjectUnderPointer();
    const Ref<Card> card = pressed ? pressed->Get<Card>() : Ref<Card>();
    // A card must be both available and a match for the pile. A press on another card does nothing
    // and gives false, so the step goes on waiting.
    if (!card || !board.cards().IsCardAvailable(card, {.needSkipOnOpen = true}) ||
        !board.pile().IsCardCanFlyToDeck(card)) {
        return false;
    }
    board.play().FlyCardAction(card);
    return true;
}

bool CheckClickOnWildRow(const GameBoard& board) {
    // The order matters: a successful check selects the row's last card, and
    // `AddWildCardInOpenCard` then plays whatever is selected.
    if (!board.wildRow().CheckCklickOnWildCard()) {
        return false;
    }
    board.wild().AddWildCardInOpenCard();
    return true;
}

bool CheckClickTutrDlgLocker(const GameBoard& board, CardLockerType lockerType) {
    // The first locker hit takes the press, so one press never works two lockers whose rectangles
    // overlap.
    for (const Ref<CardLocker>& locker : board.obstacles().GetLockersByType(lockerType)) {
        if (CheckCklickOnGameObj(locker->node())) {
            locker->MakeClickOnLocker(false);
            return true;
        }
    }
    return false;
}

bool CheckClickOnStarterKit(const GameBoard& board) {
    if (!CheckCklickOnGameObj(board.starterKit()->node())) {
        return false;
    }
    board.starterKit()->ShowStarterKitDialog(true);
    return true;
}

bool CheckClickOnAbButton(const GameBoard& board, NameAb companion) {
    if (!CheckCklickOnGameObj(board.companions().ButtonOf(companion)->node())) {
        return false;
    }
    board.companions().ShowAbCharacterAction(companion);
    return true;
}

}  // namespace

Ref<Node> CompanionButtonNamed(const GameBoard& board, std::string_view name) {
    const auto companion = kCompanionButtons.find(name);
    return companion == kCompanionButtons.end() ? Ref<Node>() : board.companions().ButtonOf(companion->second)->node();
}

std::vector<Ref<Node>> TutorialPressTargets(const GameBoard& board, std::string_view name) {
    // Targets also exist while a card is in flight, so that a step keeps its object, but
    // `ForwardTutorialPress` takes the press only in `PLAY`.
    const bool isPlayDue = board.GetState() == GameState::PLAY || board.GetState() == GameState::IS_ON_FLY_STATE;
    if (!isPlayDue || board.levelEnd().HasStarted()) {
        return {};
    }
    if (name == "low_hight_cards") {
        return NodesOf(PlayableCards(board));
    }
    if (const auto kind = kPressedLockers.find(name); kind != kPressedLockers.end()) {
        return NodesOf(board.obstacles().GetLockersByType(kind->second));
    }
    const Ref<Node> target = SingleTarget(board, name);
    // A target that is hidden, itself or through a parent, counts as missing.
    return target && target->IsActiveInTree() ? std::vector{target} : std::vector<Ref<Node>>{};
}

bool ForwardTutorialPress(GameBoard& board, std::string_view name) {
    const std::vector<Ref<Node>> targets = TutorialPressTargets(board, name);
    // This guard also makes `targets.front()` below valid, and keeps a press from a starter kit
    // whose `State()` is false.
    if (targets.empty() || board.GetState() != GameState::PLAY) {
        return false;
    }
    if (name == "low_hight_cards") {
        return CheckClickOnCardInTutor(board);
    }
    if (name == "end_combo") {
        return board.play().CheckClickOnDeck();
    }
    if (name == "wild_card_action") {
        return CheckClickOnWildRow(board);
    }
    if (const auto kind = kPressedLockers.find(name); kind != kPressedLockers.end()) {
        return CheckClickTutrDlgLocker(board, kind->second);
    }
    if (const auto companion = kCompanionButtons.find(name); companion != kCompanionButtons.end()) {
        return CheckClickOnAbButton(board, companion->second);
    }
    if (name == "starter_kit") {
        return CheckClickOnStarterKit(board);
    }
    // Only "buy_cards_button" and "add_wild_card_button" can get this far with a target, which is
    // why the plain `else` below means the latter. A new name in `SingleTarget` needs a branch of
    // its own above.
    if (!CheckCklickOnGameObj(targets.front())) {
        return false;
    }
    if (name == "buy_cards_button") {
        board.topUps().OnBuyCards();
    } else {
        board.wildRow().OnAddWildCard();
    }
    return true;
}

std::vector<Ref<Node>> GetAllCardLockersForTutor(const GameBoard& board) {
    std::vector<Ref<Node>> objects;
    const auto addNew = [&objects](const std::vector<Ref<Node>>& more) {
        for (const Ref<Node>& obj : more) {
            // Lockers that share a column each bring the same nodes, so repeats are dropped. The
            // order of first appearance is kept.
            if (std::ranges::count(objects, obj) == 0) {
                objects.push_back(obj);
            }
        }
    };
    // Holds the kind of cards that belong to the snow or the waterfall. They are added once after
    // the loop, however many such lockers there are.
    std::optional<CardTypes> boundCards;
    for (const Ref<CardLocker>& locker : board.obstacles().All()) {
        if (std::ranges::count(kNeverLifted, locker->Type()) > 0) {
            continue;
        }
        addNew(board.obstacles().GetLockerColumn(locker));
        if (locker->Type() == SNOW || locker->Type() == WATERFALL) {
            boundCards = locker->Type() == SNOW ? CardTypes::ICE : CardTypes::WATER;
        }
    }
    if (boundCards) {
        addNew(NodesOf(board.obstacles().GetCardsByType(*boundCards)));
    }
    return objects;
}
