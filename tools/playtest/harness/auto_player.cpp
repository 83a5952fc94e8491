/*
 * Plays a level in small steps: `PlayLevel` calls `Step` until the level is over, the board is
 * gone or the deadline has passed. A step fetches the current board, then either makes a move or
 * answers what interrupts play, and lets a frame go by if it could do neither. For a move,
 * `ChooseCard` ranks the cards from `CardsInSight` by `LongestRun` and then by `Worth`. The
 * counters belong to the player and are not reset between levels, so one player's results add up.
 */
#include "harness/auto_player.h"

#include "core/core.h"
#include "harness/dialogs.h"
#include "harness/harness.h"
#include "harness/reader.h"
#include "table/boss/boss.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/mechanics/feeding.h"
#include "table/obstacles/mechanics/water_groups.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/deck_top_ups.h"
#include "table/play/open_pile.h"
#include "table/scoring/level_end.h"

#include <algorithm>
#include <utility>

namespace {

/// How many plays it looks ahead.
constexpr int kForesight = 8;
/// In cards.
constexpr int kToolWorth = 4;
// In cards. With the limit below, one player hands out at most 60 * 5 = 300 extra cards.
constexpr int kTopUpSize = 5;
/// A table that this many batches can't clear is stuck.
constexpr int kMostTopUps = 60;

/// The most cards of `names` that can follow `open`, one after another.
int LongestRun(const std::string& open, std::vector<std::string> names, int depth) {
    int best = 0;
    // Stops as soon as a run of full `depth` is found, since no longer one can be counted; at
    // depth 0 it returns 0 at once.
    for (std::size_t i = 0; i < names.size() && best < depth; ++i) {
        const auto sameRank = [&](const std::string& other) { return RankOf(other) == RankOf(names[i]); };
        // A rank that stood earlier in the list is not tried again, which keeps pairs and triples
        // from multiplying the search.
        if (CardsFit(names[i], open) && std::none_of(names.begin(), names.begin() + i, sameRank)) {
            // Each branch gets its own copy without the card just used, so the next candidate
            // still sees the full list. If 6 can follow 5 and 7 can follow 6, then an open 5 with
            // 6 and 7 in sight gives 1 + (1 + 0) = 2.
            std::vector<std::string> rest = names;
            rest.erase(rest.begin() + i);
            best = std::max(best, 1 + LongestRun(names[i], std::move(rest), depth - 1));
        }
    }
    return best;
}

bool IsClosingDialog(Ref<Dialog> dialog) {
    return dialog->Type() == DialogTypes::WIN_DIALOG || dialog->Type() == DialogTypes::WIN_DIALOG_GOLEM;
}

}  // namespace

AutoPlayer::Result AutoPlayer::PlayLevel() {
    if (!m_game.WaitUntil([] { return Globals.gGameApp && GameBoard::Current(); }, 5)) {
        throw HarnessError("no level is on the table");
    }
    m_board = GameBoard::Current();
    const double deadline = Time::Now() + m_options.timeoutSeconds;
    while (m_board && !IsLevelOver() && Time::Now() < deadline) {
        Step();
    }
    // Without a board the outcome can't be read, so `finished` keeps its false.
    if (!m_board) {
        return {.draws = m_draws};
    }
    // The end is tested once more, as the loop may also have stopped at the deadline. In that case
    // `finished` is false, and the other fields describe the table as it stood then.
    return {
        .finished = IsLevelOver(),
        .cleared = m_board->cards().IsEmpty(),
        .stars = m_board->levelEnd().StarsCount(),
        .cardsLeft = m_board->cards().Count(),
        .draws = m_draws,
        .feedings = m_feedings,
        .choices = m_choices,
        .golemHealth = m_board->level().m_isBossFight ? std::optional(m_board->boss().Health()) : std::nullopt,
    };
}

void AutoPlayer::Step() {
    m_board = GameBoard::Current();
    // Hasty play skips only the wait for moving cards; a dialog or a busy board holds up every
    // move.
    const bool mayMove = !TopDialog() && !m_board->IsBusy() && (m_options.hasty || !IsTableMoving());
    const bool mayGiveUp = m_options.hasty || !AreObstaclesActing();
    // Each chain stops at the first that acts, so a step does one thing at most. While obstacles
    // act it may still play a card, but it doesn't draw or end the hand, because their work may
    // open a play that saves the deck card.
    const bool acted = mayMove ? PlayCard() || (mayGiveUp && (DrawCard() || TopUp() || EndHand()))
                               : ChooseTarget() || Shoot() || AnswerDialog();
    if (!acted) {
        m_game.Frame();
    }
}

bool AutoPlayer::IsLevelOver() const {
    const Ref<Dialog> dialog = TopDialog();
    // This comes before the dialog test, which a lost boss fight would never meet.
    if (m_board->level().m_isBossFight && m_board->m_sceneLoading) {
        return true;
    }
    // The end of the level alone isn't enough: the dialog must also stand fully open and not be on
    // its way out, so that the caller finds it ready for use.
    return m_board->HasLevelEnded() && dialog && IsClosingDialog(dialog) && dialog->m_isFullShown &&
           !dialog->m_needRemove;
}

/// Something is about to change what can be played.
bool AutoPlayer::IsTableMoving() const {
    const auto isUnsettled = [](Ref<Card> card) {
        return card->IsOpening() || card->m_onFly || card->m_needSckipTime > 0 || card->m_cantBeUpperTime > 0 ||
               !card->m_isCreated;
    };
    return m_board->deck().IsCardTurning() || m_board->topUps().HasRisingCards() ||
           std::ranges::any_of(m_board->cards().AllCards(), isUnsettled);
}

/// Whatever they do over time is tied to the attempt.
bool AutoPlayer::AreObstaclesActing() const {
    return Tween::AnyOf(m_board->attempt());
}

// Its moves

bool AutoPlayer::ChooseTarget() {
    const GameState state = m_board->GetState();
    const Ref<Dialog> hint = TopDialog();
    // The state is set before the hint can be used, so it waits until the hint is fully shown.
    // Until then the step falls through to the other answers.
    if ((state != GameState::SALT_SCOOP && state != GameState::LIZZARD_SNAIL) || !hint ||
        hint->Type() != DialogTypes::SALT_INFO_DIALOG || hint->m_needRemove || !hint->m_isFullShown) {
        return false;
    }
    const Obstacles& obstacles = m_board->obstacles();
    // No judgement goes into the target: it is the last one listed. Both lists must hold something
    // here, as `back()` has no meaning on an empty one.
    Tap(state == GameState::SALT_SCOOP ? obstacles.waterGroups().All().back().front()->Position()
                                       : obstacles.GetLockersByType(CardLockerType::LIZZARD).back()->Position());
    ++m_choices;
    return true;
}

/// It never calls the archer itself, but her tutorial leaves her aiming, and so may the monkey. With nothing to shoot
/// at, it calls her off.
bool AutoPlayer::Shoot() {
    // With a dialog up it steps aside, and `AnswerDialog` gets its turn within the same step.
    if (!m_board->locks().m_inArcherActionState || TopDialog()) {
        return false;
    }
    const Ref<Node> mark = m_game.Find("target_mark");
    Tap((mark ? mark : m_game.Find("archer_button"))->Position());
    return true;
}

bool AutoPlayer::AnswerDialog() {
    const Ref<Dialog> dialog = TopDialog();
    // The closing dialog is left alone, because `IsLevelOver` looks for it and the caller expects
    // to find it open.
    if (!dialog || !dialog->m_isFullShown || dialog->m_needRemove || IsClosingDialog(dialog)) {
        return false;
    }
    // Whatever else interrupts the level is accepted or closed.
    return FollowStoryOrTutorial(m_game, dialog) || TapWayOut(m_game, dialog);
}

bool AutoPlayer::PlayCard() {
    const Ref<Card> card = ChooseCard();
    if (!card) {
        return false;
    }
    // The locker is looked up before the tap, since the tap may change what holds the card.
    const Ref<CardLocker> locker = Obstacles::IsCardLockByCardLocker(card) ? card->m_cardLocker : Ref<CardLocker>();
    Tap(card->node()->Position());
    // Counts a feeding only if the tap really set the locker going; for a card without a locker
    // this adds 0.
    m_feedings += locker && locker->m_onBreakeLockAction;
    return true;
}

bool AutoPlayer::DrawCard() {
    const Ref<Card> top = m_board->deckRow().TopCard();
    // Until the last play has landed, the next one must fit that card and not the one drawn.
    if (!top || (!m_options.hasty && !m_board->pile().FlyingCards().empty())) {
        return false;
    }
    // The pile tells whether the tap drew a card: it counts only if the pile has grown by the time
    // the tap returns.
    const std::size_t pileBefore = m_board->pile().Names().size();
    Tap(m_board->deckRow().DeckObj()->ToWorld(m_board->deckRow().FirtDeckCardPos()));
    m_draws += m_board->pile().Names().size() > pileBefore;
    return true;
}

bool AutoPlayer::TopUp() {
    // The deck must be empty first. Once all batches are used up this declines, and the step goes
    // on to `EndHand`, so a stuck table still comes to an end.
    if (!m_options.topUp || !m_board->deck().IsEmpty() || m_topUps == kMostTopUps) {
        return false;
    }
    ++m_topUps;
    m_board->topUps().AddNewCardToDeck(kTopUpSize);
    return true;
}

bool AutoPlayer::EndHand() {
    // Hasty play hasn't checked for moving cards in `Step`, so it is done here for both: a card
    // that is still turning or landing could open another play, and ending the hand would forfeit
    // it.
    if (!m_board->deck().IsEmpty() || IsTableMoving() || !m_board->pile().FlyingCards().empty()) {
        return false;
    }
    Tap(m_board->topUps().EndHandButton()->node()->Position());
    return true;
}

void AutoPlayer::Tap(Vec2 point) {
    if (m_options.hasty) {
        m_game.Press(point);
        m_game.Release();
    } else {
        m_game.Tap(point);
    }
}

// Its judgement

std::vector<Ref<Card>> AutoPlayer::CardsInSight() const {
    std::vector<Ref<Card>> cards = m_board->cards().GetUpperCards({.needSwampCard = true, .needSkipOnOpen = true});
    // What remains is of two kinds: free cards that lie open and still, and locked cards whose
    // locker can be fed right now. `ChooseCard` has to tell them apart.
    std::erase_if(cards, [this](Ref<Card> card) {
        if (!Obstacles::IsCardLockByCardLocker(card)) {
            return !card->m_opened || card->m_onFly;
        }
        const Ref<CardLocker> locker = card->m_cardLocker;
        return !locker->Kind().Has(LockerTrait::kFed) || locker->m_onBreakeLockAction ||
               !m_board->obstacles().feeding().CanFeed(locker);
    });
    return cards;
}

/// The play that starts the longest run in sight; of equal ones, that which is worth most. A feeding comes before
/// any play, since it costs no deck card and lays the card before it open again.
Ref<Card> AutoPlayer::ChooseCard() const {
    const std::vector<Ref<Card>> inSight = CardsInSight();
    Ref<Card> best;
    // Below any real score, so that a playable card is chosen even if nothing can follow it and it
    // lies on nothing.
    std::pair<int, int> bestScore{-1, 0};
    for (const Ref<Card> card : inSight) {
        if (!m_board->pile().IsCardCanFlyToDeck(card)) {
            continue;
        }
        if (Obstacles::IsCardLockByCardLocker(card)) {
            return card;
        }
        std::vector<std::string> others;
        for (const Ref<Card> other : inSight) {
            if (other != card) {
                others.push_back(other->Name());
            }
        }
        // Pairs compare the run first and the worth only on a tie: {3, 0} beats {2, 9}. With equal
        // pairs the earlier card stays.
        const std::pair score{LongestRun(card->Name(), std::move(others), kForesight), Worth(card)};
        if (score > bestScore) {
            best = card;
            bestScore = score;
        }
    }
    return best;
}

/// The cards that it lies on, and more for each obstacle in sight that it may set going.
int AutoPlayer::Worth(Ref<Card> card) const {
    const auto cardsUnder = std::ranges::count_if(m_board->cards().AllCards(), [card](Ref<Card> other) {
        return other != card && card->IsIntersectedByCard(other);
    });
    const auto toolsUnder = std::ranges::count_if(m_board->obstacles().All(), [card](Ref<CardLocker> locker) {
        return locker->WasShown() && IsNeedCheckBreakLock(locker->Type()) &&
               std::ranges::count(GetCardsListOverlappedLocker(locker), card) > 0;
    });
    // A card that lies on two others and one working obstacle, and has an effect image itself, is
    // worth 2 + 4 * (1 + 1) = 10.
    return static_cast<int>(cardsUnder + kToolWorth * (toolsUnder + card->IsNeedEffectImage()));
}
