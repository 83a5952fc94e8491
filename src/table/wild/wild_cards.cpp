/*
 * Runs a wild card's whole path: hidden in the layout, found, kept in the row, played onto the
 * pile and taken back by an undo. `GenerateWildCard` disguises table cards through `MakeWild`;
 * `CheckNeedFlyWildCardToDeck` moves those that have come free into `WildRow`;
 * `AddWildCardInOpenCard` takes the row's selected card, records it and lets `FlyToPile` carry it.
 * The lock `m_wildCardFly` is held from take-off until the card lands or `UndoPlay` catches it, so
 * only one wild card flies to the pile at a time.
 */
#include "table/wild/wild_cards.h"

#include "core/common/lots.h"
#include "core/core.h"
#include "story/tutorial_dialog.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/hints.h"
#include "table/play/open_pile.h"
#include "table/play/undo.h"
#include "table/scoring/level_end.h"
#include "table/wild/wild_row.h"

#include <algorithm>

namespace {

constexpr int kJokerPercent = 10;
/// Between wild cards that one move uncovers.
constexpr float kLeaveStagger = 0.3f;
/// For each card in the air, so that a wild card lands after those that were played before it.
constexpr float kFlightTime = 0.5f;
constexpr int kFlightOrder = 100;

int RollPercent() {
    return engine::EngineRandom().Range(0, 100);
}

bool AnyFits(const std::vector<Ref<Card>>& cards, std::string_view cardName) {
    return std::ranges::any_of(cards, [cardName](Ref<Card> card) { return CardsFit(card->Name(), cardName); });
}

}  // namespace

// On the table

void WildCards::GenerateWildCard() {
    const bool isFirstLevel = m_board.level().m_turnId <= 1 && m_board.level().m_handId < 2;
    if (isFirstLevel || !m_board.wildRow().IsEmpty()) {
        return;
    }
    // Until `kActionWildTutor` is set, the player gets a single wild card at a time.
    const int count = Profile().IsFlagYes(Flag::kActionWildTutor) ? CommonFunctions::GetCountWildCard() : 1;
    // The probability is in percent: at 30, a roll of 30 goes on and a roll of 31 gives up.
    if (static_cast<float>(RollPercent()) > CommonFunctions::GetProbabilityCreateWildCard()) {
        return;
    }
    // Rolled once for the whole batch, and used for the first card only, so a batch holds at most
    // one joker.
    const bool needJoker = RollPercent() < kJokerPercent;
    for (int i = 0; i < count; ++i) {
        // A host becomes wild at once and is no longer a candidate, so two rounds never pick the
        // same card. With no candidate left, the round is skipped.
        if (const Ref<Card> host = GetRandomCardFromWild()) {
            MakeWild(host, needJoker && i == 0);
        }
    }
}

void WildCards::MakeWild(Ref<Card> host, bool needJoker) {
    // Kept as a copy, because the new name replaces the old one before `ThrowAway` needs it.
    const std::string dealt = host->Name();
    host->SetName(needJoker ? std::string(kJoker) : WildCardName(dealt));
    host->SetOpened(true);
    host->m_cardWild = true;
    // The card that it was leaves play, mostly before anyone has seen it.
    CommonFunctions::ThrowAway(dealt);
}

Ref<Card> WildCards::GetRandomCardFromWild() const {
    std::vector<Ref<Card>> hosts = m_board.cards().AllCards();
    // Drops cards that have a locker, are wild already, have `m_upperCard` set or are of a special
    // type.
    std::erase_if(hosts, [](Ref<Card> card) {
        return card->m_cardLocker || card->m_cardWild || card->m_upperCard || card->Type() != CardTypes::DEFAULT;
    });
    return AnyOf(hosts, engine::EngineRandom());
}

std::vector<Ref<Card>> WildCards::CheckNeedFlyWildCardToDeck() {
    float delay = 0;
    // Searched afresh each time, since a wild card's leaving may uncover another. `TakeFromTable`
    // marks the card as flying, which the search skips, so the loop ends.
    while (const Ref<Card> card = UncoveredWildCard()) {
        PlaySound("wild_card_added");
        m_board.cards().RemoveCard(card);
        // The first card leaves at once, the second after 0.3 s and the third after 0.6 s.
        m_board.wildRow().TakeFromTable(card, delay);
        delay += kLeaveStagger;
    }
    // Each card found adds to the delay, so zero means that there was none and the steps below
    // have no cause to run.
    if (delay == 0) {
        return {};
    }

    m_board.obstacles().CheckNeedBreakLock();
    m_board.levelEnd().CheckWinState(false, LevelEnd::kDelayAfterPlay);
    // Not over the level's end: the next wild card can teach it.
    if (!m_board.HasLevelEnded() && !IsTutorialOpen()) {
        StartTutorialOnce("wild_tutor", Flag::kWildTutor);
        // Taking the cards has already asked for this, but the button ignores the request until
        // `kWildTutor` is set, so it is asked again after the tutorial.
        m_board.wildRow().UpdateVisibleAddWildButton();
    }
    return m_board.cards().OpenUpperCards(kOpenAfterMove);
}

Ref<Card> WildCards::UncoveredWildCard() const {
    // The cards that spin in a reshuffle only seem to have left.
    const bool movingCardsCover = m_board.locks().m_beduinAction;
    for (const Ref<Card> card : m_board.cards().AllCards()) {
        if (card->m_cardWild && !card->m_onFly &&
            m_board.cards().IsCardAvailable(card, {.needSkipOnFly = movingCardsCover, .needSkipOnOpen = true})) {
            return card;
        }
    }
    return {};
}

bool WildCards::IsCardLockByWildCard(Ref<Card> card) const {
    return card->m_cardWild || std::ranges::any_of(m_board.cards().AllCards(), [card](Ref<Card> other) {
               // A wild card covers this one if it is drawn at the same depth or later and the two
               // overlap.
               return other->m_cardWild && other->node()->SiblingIndex() >= card->node()->SiblingIndex() &&
                      other->IsIntersectedByCard(card);
           });
}

// From the row to the pile, and back

void WildCards::AddWildCardInOpenCard() {
    if (m_board.locks().m_wildCardFly || m_board.locks().m_onUndoAction) {
        return;
    }
    // Null when nothing is selected. That is checked before the sound, flags, pile and undo are
    // touched.
    const Ref<Card> card = m_board.wildRow().TakeSelected();
    if (!card) {
        return;
    }
    PlaySound("wildcard_used");
    m_board.hints().Clear();
    // Playing a wild card proves that both lessons are known. The flags go first, because the
    // button's update below does nothing without `kWildTutor`.
    Profile().SetFlagYes(Flag::kActionWildTutor);
    Profile().SetFlagYes(Flag::kWildTutor);
    m_board.wildRow().UpdateVisibleAddWildButton();
    // The pile takes the name at take-off, not at landing. This and the undo record are made
    // before `FlyToPile` moves the card to another parent.
    m_board.pile().AddName(card->Name());
    m_board.undo().SaveCardInfoForUndo(card, {});
    FlyToPile(card);
}

void WildCards::FlyToPile(Ref<Card> card) {
    OpenPile& pile = m_board.pile();
    m_board.locks().m_wildCardFly = true;
    m_wildCardFlyingToDeck = card;
    card->m_onFly = true;
    card->node()->SetParent(m_board.m_overCardsLayer);
    card->node()->SetSortingOrder(kFlightOrder);
    pile.AddFlyingCard(card);

    // The card has just joined the flying ones and counts itself: behind two others it takes 3 ×
    // 0.5 = 1.5 s.
    const float seconds = kFlightTime * static_cast<float>(pile.FlyingCards().size());
    // It grows back from the row's smaller size.
    Tween::Scale(card->node(), card->node()->Scale().x / m_board.wildRow().DeckFromWildObj()->Scale().x, seconds);
    Tween::Move(card->node(), pile.OnDeckCardPos(), seconds).OnComplete([this, card] {
        m_board.locks().m_wildCardFly = false;
        m_board.pile().SetOpenedDeckCardImage(card);
        m_board.pile().OpenedDeckCard()->Anim()->SetTrigger("use_knight");
    });
}

void WildCards::UndoPlay(Ref<Card> card) {
    InputLocks& locks = m_board.locks();
    if (card == m_wildCardFlyingToDeck) {
        locks.m_wildCardFly = false;  // it was caught in the air, and will never land
    }
    locks.m_actionAb = false;
    // `TakeBack` gives the length of its slide, so the undo lock holds until the card is in its
    // place.
    m_board.Later(m_board.wildRow().TakeBack(card), [&locks] { locks.m_onUndoAction = false; });
}

// Tutorials

void WildCards::CheckNeedShowActionWildTutor() const {
    const WildRow& row = m_board.wildRow();
    const bool isDue = Profile().IsFlagYes(Flag::kWildTutor) && !Profile().IsFlagYes(Flag::kActionWildTutor);
    if (!isDue || IsTutorialOpen() || row.IsEmpty() || m_board.pile().Names().empty()) {
        return;
    }
    const std::string& wildName = row.Cards().front()->Name();
    const std::vector<Ref<Card>> uncovered =
        m_board.cards().GetUpperCards({.needSwampCard = true, .needSkipOnOpen = true});
    // The lesson needs a table where nothing fits the pile but something fits the wild card's own
    // rank. A joker is left out, as it has no rank to show this with.
    if (wildName != kJoker && !AnyFits(uncovered, m_board.pile().NameToFit()) && AnyFits(uncovered, wildName)) {
        StartTutorialOnce("wild_action_wild_tutor", Flag::kActionWildTutor);
    }
}

void WildCards::CheckNeedShowAddWildCardTutor() const {
    const User& user = Profile();
    const bool isDue = user.IsFlagYes(Flag::kWildTutor) && user.IsFlagYes(Flag::kActionWildTutor) &&
                       !user.IsFlagYes(Flag::kAddWildTutor);
    if (isDue && !IsTutorialOpen() && !m_board.HasLevelEnded() && m_board.wildRow().IsEmpty() &&
        m_board.hints().GetAvailableMoves().empty()) {
        StartTutorialOnce("wild_add_tutor", Flag::kAddWildTutor);
        // The lesson points at the button, so it is brought in here even if it has been hidden so
        // far.
        m_board.wildRow().ShowAddWildButton();
    }
}
