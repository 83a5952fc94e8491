/*
 * Picks one move per call for the automatic testers and plays it on the board. Both finders gather
 * the uncovered cards, stop if cards are left but none is uncovered, and narrow the rest to those
 * that can be played now. The level tester then takes the card with the best score, or draws if
 * there is none; the final tester takes the first. The result tells the tester whether to carry
 * on, wait or end the run.
 */
#include "table/testers/tester_moves.h"

#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/columns.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/open_pile.h"
#include "table/play/play.h"
#include "table/scoring/combo.h"

#include <algorithm>

namespace {

constexpr int kLookAhead = 5;

std::vector<Ref<Card>> AvailableCards(GameBoard& board) {
    return board.cards().GetUpperCards({.needSwampCard = true, .needSkipOnOpen = true});
}

/// Those that fit, without the ones under an obstacle that no press would clear.
std::vector<Ref<Card>> Candidates(GameBoard& board, std::vector<Ref<Card>> available) {
    std::erase_if(available, [&](Ref<Card> card) {
        // A card under a locker stays a candidate only if the locker has the `kFed` trait, as
        // `Take` then presses the locker instead of the card.
        const bool isHeld =
            Obstacles::IsCardLockByCardLocker(card) && !card->m_cardLocker->Kind().Has(LockerTrait::kFed);
        return isHeld || !board.pile().IsCardCanFlyToDeck(card);
    });
    return available;
}

TesterMove Take(GameBoard& board, Ref<Card> card) {
    if (Obstacles::IsCardLockByCardLocker(card)) {
        card->m_cardLocker->MakeClickOnLocker(false);
    } else {
        board.play().FlyCardAction(card);
    }
    return TesterMove::Made;
}

TesterMove DrawCard(GameBoard& board) {
    // Only a successful draw banks the combo. A failed one counts as `DeckEmpty` only when no card
    // is still turning; otherwise the tester waits and tries again at its next move.
    if (board.deck().ChangeDeckCard({.needInfoForUndo = true, .needCheckAvailableMove = true})) {
        board.combo().ApplyComboScores();
        return TesterMove::Made;
    }
    return board.deck().IsEmpty() && !board.deck().IsCardTurning() ? TesterMove::DeckEmpty : TesterMove::Waiting;
}

Column GetCardColumn(GameBoard& board, Ref<Card> card) {
    const int index = board.columns().IndexOf(card->node());
    // A card that is in no column gets an empty one, which adds nothing to its score.
    return myassert(index >= 0) ? board.columns().All()[index] : Column();
}

int CalcCardScoreByDeep(const Column& column) {
    return static_cast<int>(column.size());
}

/// Whether digging it out breaks something.
bool IsWorthUncovering(Ref<Node> object) {
    // A column holds cards and lockers alike, so a node without a `Card` must carry a
    // `CardLocker`: its type is read without a check.
    if (const Ref<Card> card = object->Get<Card>()) {
        return card->Type() == CardTypes::ICE || card->Type() == CardTypes::WATER;
    }
    using enum CardLockerType;
    const Ref<CardLocker> locker = object->Get<CardLocker>();
    const auto tools = {SAND_SCOOP, SWORD, SCOOP, BEE, BEE_HIDE, WIND, GEYSER_STONE};
    // Moss counts only at its last point of health.
    return std::ranges::count(tools, locker->Type()) > 0 || (locker->Type() == MOSS && locker->m_health == 1);
}

int CalcCardScoreByLocker(const Column& column) {
    return static_cast<int>(
        std::ranges::count_if(column, [](Ref<Node> object) { return object && IsWorthUncovering(object); }));
}

int Score(GameBoard& board, Ref<Card> card, const std::vector<Ref<Card>>& available) {
    std::vector<Ref<Card>> ignored;
    const Column column = GetCardColumn(board, card);
    // For example, a default card without a locker, with 2 followers in reach and a column of 3
    // nodes, one of them an ice card, scores 2 + 3 + 2 * 1 = 7.
    return CalcCardScoreByMoves(card, available, ignored, kLookAhead) + CalcCardScoreByDeep(column) +
           2 * CalcCardScoreByLocker(column) + (card->Type() != CardTypes::DEFAULT ? 1 : 0) +
           (card->m_cardLocker ? 1 : 0);
}

}  // namespace

int CalcCardScoreByMoves(Ref<Card> card, const std::vector<Ref<Card>>& availbaleCards,
                         std::vector<Ref<Card>>& ignoreCards, int depthLeft) {
    // The list is shared by the whole recursion and must start empty for a fresh count. If A fits
    // B and C, and B also fits D, then A scores 2 for B and C, B adds 1 for D, and C adds 0: 3 in
    // all.
    ignoreCards.push_back(card);
    std::vector<Ref<Card>> followers;
    for (const Ref<Card> other : availbaleCards) {
        if (std::ranges::count(ignoreCards, other) == 0 && CardsFit(card->Name(), other->Name())) {
            followers.push_back(other);
            // Marked before any follower is explored, so that one sibling can't count another as
            // its own follower.
            ignoreCards.push_back(other);
        }
    }
    int score = static_cast<int>(followers.size());
    if (depthLeft > 1) {
        for (const Ref<Card> follower : followers) {
            score += CalcCardScoreByMoves(follower, availbaleCards, ignoreCards, depthLeft - 1);
        }
    }
    return score;
}

TesterMove FindCardForLevelTester(GameBoard& board) {
    const std::vector<Ref<Card>> available = AvailableCards(board);
    if (available.empty()) {
        // An empty table is no error: the cleared level is dealt with elsewhere, and the tester
        // just waits.
        return board.cards().IsEmpty() ? TesterMove::Waiting : TesterMove::AllCovered;
    }
    const std::vector<Ref<Card>> candidates = Candidates(board, available);
    if (candidates.empty()) {
        return DrawCard(board);
    }
    // There is at least one candidate here, as `max` requires, and the first wins a tie. Scores
    // look at all available cards, so one that doesn't fit yet still counts as a follower.
    return Take(board, std::ranges::max(candidates, {}, [&](Ref<Card> card) { return Score(board, card, available); }));
}

TesterMove FindCardForFinalTester(GameBoard& board) {
    const std::vector<Ref<Card>> available = AvailableCards(board);
    if (available.empty() && !board.cards().IsEmpty()) {
        return TesterMove::AllCovered;
    }
    const std::vector<Ref<Card>> candidates = Candidates(board, available);
    return candidates.empty() ? TesterMove::Waiting : Take(board, candidates.front());
}
