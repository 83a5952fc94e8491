#include "harness/auto_player.h"

#include "core/core.h"
#include "harness/harness.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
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
constexpr int kTopUpSize = 5;
/// A table that this many batches can't clear is stuck.
constexpr int kMostTopUps = 60;

/// The most cards of `names` that can follow `open`, one after another.
int LongestRun(const std::string& open, std::vector<std::string> names, int depth) {
    int best = 0;
    for (std::size_t i = 0; i < names.size() && best < depth; ++i) {
        const auto sameRank = [&](const std::string& other) { return RankOf(other) == RankOf(names[i]); };
        if (CardsFit(names[i], open) && std::none_of(names.begin(), names.begin() + i, sameRank)) {
            std::vector<std::string> rest = names;
            rest.erase(rest.begin() + i);
            best = std::max(best, 1 + LongestRun(names[i], std::move(rest), depth - 1));
        }
    }
    return best;
}

Ref<Dialog> TopDialog() {
    const std::vector<Ref<Dialog>>& dialogs = App().dialogs().Dialogs();
    return dialogs.empty() ? Ref<Dialog>() : dialogs.back();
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
    if (!m_board) {
        return {.draws = m_draws};
    }
    return {
        .finished = IsLevelOver(),
        .cleared = m_board->cards().IsEmpty(),
        .stars = m_board->levelEnd().StarsCount(),
        .cardsLeft = m_board->cards().Count(),
        .draws = m_draws,
    };
}

void AutoPlayer::Step() {
    m_board = GameBoard::Current();
    const bool mayMove = !TopDialog() && !m_board->IsBusy() && (m_options.hasty || !IsTableMoving());
    const bool acted = mayMove ? PlayCard() || DrawCard() || TopUp() || EndHand() : AnswerDialog();
    if (!acted) {
        m_game.Frame();
    }
}

bool AutoPlayer::IsLevelOver() const {
    const Ref<Dialog> dialog = TopDialog();
    return m_board->levelEnd().HasStarted() && dialog && dialog->Type() == DialogTypes::WIN_DIALOG &&
           dialog->m_isFullShown && !dialog->m_needRemove;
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

// Its moves

bool AutoPlayer::AnswerDialog() {
    const Ref<Dialog> dialog = TopDialog();
    if (!dialog || !dialog->m_isFullShown || dialog->m_needRemove || dialog->Type() == DialogTypes::WIN_DIALOG) {
        return false;
    }
    // Whatever else interrupts the level is accepted or closed.
    for (const std::string_view name : {"create", "continue", "close_button"}) {
        if (const Ref<Node> button = dialog->node()->Search(name); button && button->IsActiveInTree()) {
            m_game.Tap(button);
            return true;
        }
    }
    return false;
}

bool AutoPlayer::PlayCard() {
    const Ref<Card> card = ChooseCard();
    if (card) {
        Tap(card->node()->Position());
    }
    return bool(card);
}

bool AutoPlayer::DrawCard() {
    const Ref<Card> top = m_board->deckRow().TopCard();
    // Until the last play has landed, the next one must fit that card and not the one drawn.
    if (!top || (!m_options.hasty && !m_board->pile().FlyingCards().empty())) {
        return false;
    }
    const std::size_t pileBefore = m_board->pile().Names().size();
    Tap(m_board->deckRow().DeckObj()->ToWorld(m_board->deckRow().FirtDeckCardPos()));
    m_draws += m_board->pile().Names().size() > pileBefore;
    return true;
}

bool AutoPlayer::TopUp() {
    if (!m_options.topUp || !m_board->deck().IsEmpty() || m_topUps == kMostTopUps) {
        return false;
    }
    ++m_topUps;
    m_board->topUps().AddNewCardToDeck(kTopUpSize);
    return true;
}

bool AutoPlayer::EndHand() {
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
    std::erase_if(cards, [](Ref<Card> card) { return !card->m_opened || card->m_onFly; });
    return cards;
}

/// The play that starts the longest run in sight; of equal ones, that which lies on the most cards.
Ref<Card> AutoPlayer::ChooseCard() const {
    const std::vector<Ref<Card>> inSight = CardsInSight();
    Ref<Card> best;
    std::pair<int, int> bestScore{-1, 0};
    for (const Ref<Card> card : inSight) {
        if (!m_board->pile().IsCardCanFlyToDeck(card)) {
            continue;
        }
        std::vector<std::string> others;
        for (const Ref<Card> other : inSight) {
            if (other != card) {
                others.push_back(other->Name());
            }
        }
        const std::pair score{LongestRun(card->Name(), std::move(others), kForesight), CardsUnder(card)};
        if (score > bestScore) {
            best = card;
            bestScore = score;
        }
    }
    return best;
}

int AutoPlayer::CardsUnder(Ref<Card> card) const {
    return static_cast<int>(std::ranges::count_if(m_board->cards().AllCards(), [card](Ref<Card> other) {
        return other != card && card->IsIntersectedByCard(other);
    }));
}
