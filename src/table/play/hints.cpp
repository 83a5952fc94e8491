/*
 * Finds playable cards and draws attention to them. `UpdateBlinkMove` counts down each frame and
 * pulses a remembered list, which is searched for again only once `Clear` or `Restart` has emptied
 * it. `Playable` is the shared filter behind both the pulse and the check made by
 * `CheckAvailableMoves`.
 */
#include "table/play/hints.h"

#include "core/common/lots.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/open_pile.h"
#include "table/tutorials/tutorial_checks.h"

#include <algorithm>

namespace {

constexpr float kNextHintDelay = 5;

}  // namespace

void Hints::InitForLevel() {
    m_needUpdateBlinkMove = m_board.level().m_turnId == 1 && m_board.level().IsOrdinary();
}

void Hints::Restart() {
    Clear();
    m_timeToBlinkMove = kFirstHintDelay;
}

void Hints::UpdateBlinkMove() {
    // The countdown stands still while this dialog is open; it does not start over.
    if (!m_needUpdateBlinkMove || App().dialogs().GetDialog(DialogTypes::CHARACTERS_DIALOG)) {
        return;
    }
    m_timeToBlinkMove -= Time::Delta();
    if (m_timeToBlinkMove > 0) {
        return;
    }
    m_timeToBlinkMove = kNextHintDelay;
    // An empty result is not remembered as an answer: the search is repeated at the next pulse.
    if (m_neededBlinkObjects.empty()) {
        m_neededBlinkObjects = GetAvailableMoves();
    }
    BlinkNeededMovesObj();
}

void Hints::BlinkNeededMovesObj() const {
    if (m_board.locks().m_onUndoAction) {
        return;
    }
    for (const Ref<Card> card : m_neededBlinkObjects) {
        // A pulse cancels the card's tweens, and must not stop one that something has since sent flying.
        if (card && !card->m_onFly) {
            CommonFunctions::BlinkSceneObject(card->node(), card->node()->Scale(), {0.1f, 0.1f}, 0.2f, 0, true);
            card->Anim()->SetTrigger("hint");
            if (Obstacles::IsCardLockByCardLocker(card)) {
                CommonFunctions::BlinkSceneObject(card->m_cardLocker->Root(), {1, 1}, {0.1f, 0.1f}, 0.2f, 0, false);
            }
        }
    }
}

std::vector<Ref<Card>> Hints::Playable(std::vector<Ref<Card>> cards) const {
    std::erase_if(cards, [this](Ref<Card> card) {
        // The fit is judged against `NameToFit`, so the result can change as soon as another card
        // sets off.
        return card->m_onFly || !card->m_opened || !m_board.pile().IsCardCanFlyToDeck(card);
    });
    return cards;
}

std::vector<Ref<Card>> Hints::GetAvailableMoves() {
    m_timeToBlinkMove = kNextHintDelay;
    return Playable(m_board.cards().GetUpperCards({.needSwampCard = true, .needSkipOnFly = true}));
}

bool Hints::CheckAvailableMoves(bool onlyCheck) {
    std::vector<Ref<Card>> playable =
        Playable(m_board.cards().GetUpperCards({.needSwampCard = true, .needSkipOnOpen = true}));
    // Cards under this kind of locker do not count as a missed move here, though
    // `GetAvailableMoves` does not filter them out.
    std::erase_if(playable, [](Ref<Card> card) {
        return card->m_cardLocker && card->m_cardLocker->Type() == CardLockerType::SCROLL_CLOSED_CARD;
    });
    // With `onlyCheck` nothing on the table is touched, neither the tutorial nor the wiggle.
    if (playable.empty() || onlyCheck) {
        return !playable.empty();
    }
    CheckNeedUndoTutorial(m_board);
    for (const Ref<Card> card : playable) {
        card->StartSkipMoveAction();
    }
    return true;
}

Ref<Card> Hints::GetUpperCardForComboBonus() const {
    return AnyOf(m_board.cards().GetUpperCards({.needSkipOnFly = true, .needSkipOnOpen = true}), Globals.gRand);
}

bool Hints::IsCardAvailableForJokerBooster(Ref<Card> card, int deep) const {
    if (Obstacles::IsCardLockByCardLocker(card)) {
        return false;
    }
    // Counts every overlapping card with a higher render queue, not just the one directly above. A
    // card at 5 overlapped by cards at 7 and 9 passes for a `deep` of 2 only; 0 means nothing
    // covers it.
    return deep == std::ranges::count_if(m_board.cards().AllCards(), [card](Ref<Card> other) {
               return other->m_renderQueue > card->m_renderQueue && card->IsIntersectedByCard(other);
           });
}

Ref<Card> Hints::GetRandomFreeCard() const {
    std::vector<Ref<Card>> free = m_board.cards().AllCards();
    // Only lockers rule a card out, so one covered by other cards can still be picked.
    std::erase_if(free, [](Ref<Card> card) { return Obstacles::IsCardLockByCardLocker(card); });
    return AnyOf(free, Globals.gRand);
}
