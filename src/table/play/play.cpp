/*
 * Turns a press into a move on the table. Each frame `UpdatePlayState` does its chores and then
 * offers a fresh press first to the cards and obstacles, and to the deck if they decline it. A
 * card that fits the open pile goes through `FlyCardAction`: it leaves the table's list, joins the
 * pile's names at take-off, and gets its face on the pile when it lands. The checks that follow a
 * play run at take-off too, in a fixed order. The board's shared locks decide which presses count.
 */
#include "table/play/play.h"

#include "core/core.h"
#include "economy/offers/starter_kit_button.h"
#include "table/cards/card.h"
#include "table/cards/card_flight.h"
#include "table/cards/shots.h"
#include "table/cards/table_cards.h"
#include "table/companions/abilities/archer.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/obstacles/locker_shows.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/deck_top_ups.h"
#include "table/play/hints.h"
#include "table/play/open_pile.h"
#include "table/play/undo.h"
#include "table/scoring/combo.h"
#include "table/scoring/level_end.h"
#include "table/tutorials/first_level.h"
#include "table/tutorials/tutorial_checks.h"
#include "table/wild/wild_cards.h"
#include "table/wild/wild_row.h"

#include <algorithm>

namespace {

// Two plays make one whole unit.
constexpr float kStaminaForPlay = 0.5f;

}  // namespace

// Taps

void Play::UpdatePlayState() {
    if (App().fade().Alpha() == 0) {
        // Holds what is left of the last flight, set in `RunAfterMoveChecks`. The clamp stops a
        // long frame from leaving it negative: 0.02 s left and a frame of 0.03 s give 0.
        Globals.gTimeToLockUndo = std::max(0.0f, Globals.gTimeToLockUndo - Time::Delta());
        m_board.wildRow().UpdateWildCardsOvered();
        m_board.cards().UpdateWaitingUncoverPass();
        m_board.companions().archer().FollowTargets();
        // A refused press ends the frame before the hint is updated. A press that reached the card
        // and deck checks counts as handled even if neither took it.
        if (Input::WentDown() && !HandlePress()) {
            return;
        }
    }
    m_board.hints().UpdateBlinkMove();
}

bool Play::HandlePress() {
    if (m_board.m_sceneLoading || App().dialogs().GetDialogsCount() > 0) {
        return false;
    }
    // While an ability is in use, a press can only reach a card, and only when the archer is
    // aiming; the deck is not asked.
    if (m_board.locks().m_onUseAbAction) {
        if (m_board.locks().m_inArcherActionState) {
            CheckClickOnCard();
        }
        return false;
    }
    if (!CheckClickOnCard()) {
        CheckClickOnDeck();
    }
    return true;
}

bool Play::TableTakesPresses() const {
    const InputLocks& locks = m_board.locks();
    // `Undo::SetLocks` raises `m_actionAb` too, so the table is also closed while an undone card
    // travels home.
    const bool abilityRuns = locks.m_actionAb && !locks.m_inArcherActionState;
    return !m_board.m_sceneLoading && !locks.m_onBreakRockAction && !abilityRuns && !locks.m_staminaMoveToAb;
}

Ref<Node> Play::ObjectUnderPointer() const {
    // Where colliders overlap, the highest sibling index wins: 3, 7 and 5 give the one at 7. With
    // no hits the search gives the end iterator, which must not be dereferenced.
    const std::vector<Ref<Node>> hits = BoxCollider::HitsAt(Input::PointerInWorld(), kCardsLayer);
    const auto topmost = std::ranges::max_element(hits, {}, [](Ref<Node> hit) { return hit->SiblingIndex(); });
    return topmost == hits.end() ? Ref<Node>() : *topmost;
}

bool Play::CheckClickOnCard() {
    // Presses with a smaller y than the row's top edge are left to the deck, even if a table card
    // lies under the pointer.
    if (!TableTakesPresses() || Input::PointerInWorld().y < m_board.deckRow().TopEdge()) {
        return false;
    }
    const Ref<Node> object = ObjectUnderPointer();
    if (!object) {
        return false;
    }
    if (const Ref<Card> card = object->Get<Card>()) {
        return ClickOnCard(card);
    }
    const Ref<CardLocker> locker = object->Get<CardLocker>();
    if (!myassert(bool(locker), "Something unknown lies on the table")) {
        return false;
    }
    // A disabled obstacle still takes the press, so it does not fall through to the deck.
    if (!locker->m_disable) {
        m_board.starterKit()->Hide();
        locker->MakeClickOnLocker(m_board.locks().m_inArcherActionState);
        m_board.hints().Clear();
    }
    return true;
}

bool Play::ClickOnCard(Ref<Card> card) {
    // Declining here lets the press go on to the deck check. The skip time is set by
    // `Undo::SettleOnTable`, for example.
    if (card->m_onFly || card->m_needSckipTime > 0) {
        return false;
    }
    // An unavailable card takes the press in silence; the wrong-card sound is for an available
    // card that does not fit the pile.
    if (!m_board.cards().IsCardAvailable(card, {.needSkipOnOpen = true})) {
        return true;
    }
    if (m_board.locks().m_inArcherActionState) {
        m_board.companions().archer().ArcherStateClickOnCard(card);
    } else if (m_board.pile().IsCardCanFlyToDeck(card)) {
        m_board.starterKit()->Hide();
        FlyCardAction(card);
    } else {
        PlaySound("click_on_wrong_card");
        card->StartUnavailableAction();
    }
    return true;
}

bool Play::DeckTakesPresses() const {
    const InputLocks& locks = m_board.locks();
    // Unlike the table, the deck stays closed while the archer aims, because `m_actionAb` alone
    // shuts it.
    return !m_board.m_sceneLoading && !locks.m_onUndoAction && !locks.m_actionAb && m_board.deckRow().Count() > 0 &&
           m_board.GetState() != GameState::WIN_GOLEM && !m_board.topUps().HasRisingCards();
}

bool Play::CheckClickOnDeck() {
    if (!DeckTakesPresses() || !m_board.deckRow().Contains(Input::PointerInWorld())) {
        return false;
    }
    if (m_board.topUps().OnAddCardsAction()) {
        return true;
    }
    if (m_board.firstLevel().IsDeckLocked()) {
        return false;
    }
    // A draw that is refused must not cost the player the run.
    if (m_board.deck().ChangeDeckCard({.needInfoForUndo = true, .needCheckAvailableMove = true})) {
        m_board.firstLevel().LockDeck();
        m_board.combo().ApplyComboScores();
    }
    return true;
}

// A play

void Play::FlyCardAction(Ref<Card> card) {
    // The sound must come before the play is counted. With a minimum of 5, the fifth card of a run
    // still gets the plain sound and the sixth the combo one.
    PlayClickOnCardSound();
    m_board.hints().Restart();
    TakeOffTable(card);
    m_board.firstLevel().CheckNoMoveTutorial();
    const float moveTime = FlyToPile(card);
    RunAfterMoveChecks(card, moveTime);
}

void Play::PlayClickOnCardSound() const {
    PlaySound(m_board.combo().IsLongEnough() ? "click_on_right_card_combo" : "click_on_right_card");
}

void Play::TakeOffTable(Ref<Card> card) {
    card->StopMoving();
    m_board.Spawn("effects/card_played", m_board.m_overCardsLayer)->SetPosition(card->node()->Position());
    // Must come before `RunAfterMoveChecks`, whose win check looks for an empty table.
    m_board.cards().RemoveCard(card);
    m_board.pile().AddFlyingCard(card);
}

float Play::FlyToPile(Ref<Card> card) {
    LiftOffTable(m_board, card);
    // Without an order of their own, the cards in the air draw in the order they were played.
    card->EnableSortingOrder(false);
    m_board.pile().AddName(card->Name());

    const Vec2 pile = m_board.pile().OnDeckCardPos();
    ThrowCard(card, pile).OnComplete([this, card] { LandOnPile(card); });
    return PlayedCardFlightTime(card->node()->Position(), pile);
}

void Play::LandOnPile(Ref<Card> card) {
    m_board.companions().CheckNeedStartAbTutorial();
    m_board.pile().SetOpenedDeckCardImage(card);
}

void Play::RunAfterMoveChecks(Ref<Card> card, float moveTime) {
    m_board.levelEnd().CheckWinState(false, LevelEnd::kDelayAfterPlay);
    // Replaces the old value, so a second card played during a flight starts the lock again with
    // its own flight time.
    Globals.gTimeToLockUndo = moveTime;
    m_board.obstacles().CheckNeedBreakLock();
    m_board.obstacles().CheckNeedUnlockCloseCards(card);
    // The cards opened here go into the undo step below, so that an undo can close the same ones.
    const std::vector<Ref<Card>> opened = m_board.cards().OpenUpperCards(kOpenAfterMove);
    m_board.wild().CheckNeedShowAddWildCardTutor();
    CheckNeedShowBuyCardsTutorDialog(m_board);  // not before the cards that this play uncovered have their faces
    m_board.undo().SaveCardInfoForUndo(card, {.openedCards = opened});
    // Has to follow the save above: were it first, undoing the third play would restore a count of
    // 3 instead of 2.
    m_board.combo().CalcScoresCount();
    Profile().ChangeStaminaCount(kStaminaForPlay, false, true);
    m_board.companions().ReduceAbCooldown();
    m_board.obstacles().shows().CheckNeedShowScoop();
}
