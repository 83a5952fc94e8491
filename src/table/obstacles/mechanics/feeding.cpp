/*
 * Sends the top card of the open pile into an obstacle, and can take that step back. CanFeed must
 * hold before FlyCardFromDeckToLocker, which removes the card from the pile, refills the pile if
 * it has run empty, records the step and starts the flight. On landing, Swallow unlocks the
 * obstacle and destroys the card after its clip. An undo rebuilds the card with
 * AddCardObjToCardLocker, puts the obstacle back with AddCardLockerForUndo and flies the card home
 * with ReturnToPile. The flight callbacks hold the Feeding object, so it must outlive them.
 */
#include "table/obstacles/mechanics/feeding.h"

#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/card_info.h"
#include "table/cards/table_cards.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/obstacles/locker_shows.h"
#include "table/obstacles/mechanics/brooms.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/deck_top_ups.h"
#include "table/play/open_pile.h"
#include "table/play/undo.h"
#include "table/scoring/combo.h"

#include <utility>

namespace {

using enum CardLockerType;

constexpr float kFlightTime = 0.8f;
constexpr float kUndoLockTime = 3;
constexpr int kMossWithCushion = 2;

void PlaySoundUnlockCard(Ref<CardLocker> locker) {
    if (locker->Type() == CLOUDS_SCOOP) {
        PlaySound("cloud_card");
    } else if (locker->Type() == BLOOM) {
        PlaySound("start_knocks_drop");
    } else if (locker->Type() == MOSS) {
        // This runs before the unlock, so m_formerMoss still tells of the earlier feeding: the
        // first plays fly_to_moss_card, the second swamp_card_action.
        PlaySound(locker->m_formerMoss ? "swamp_card_action" : "fly_to_moss_card");
    }
}

/// Empty for the kinds that don't come back.
std::string_view NameForUndo(CardLockerType type) {
    switch (type) {
    case SWAMP:
        return "random_card_swamp";
    case FIRE:
        return "fire";
    case MOSS:
        return "moss_half";
    case SPORE_CARD:
        return "spores_card";
    case CARD_HONEY:
        return "card_honey";
    default:
        return "";
    }
}

/// Not while a card is on its way into the deck: it would be drawn, and still arrive.
bool DeckCanRefillPile(GameBoard& board) {
    return !board.deck().IsEmpty() && !board.combo().IsBanking() && !board.locks().m_onUndoAction &&
           !board.topUps().HasRisingCards();
}

void UndoMoss(Ref<CardLocker> moss) {
    moss->m_health = kMossWithCushion;
    moss->m_formerMoss = false;
    moss->Play("undo_moss");
}

}  // namespace

bool Feeding::CanFeed(Ref<CardLocker> locker) const {
    // The pile must not run empty: either a second card lies under the top one, or the deck can
    // supply one.
    const bool pileStaysFilled = m_board.pile().Names().size() > 1 || DeckCanRefillPile(m_board);
    const bool openCardHasSettled = !m_board.deck().IsCardTurning() && !m_board.locks().m_wildCardFly;
    return pileStaysFilled && openCardHasSettled && m_board.pile().IsCardCanFlyToDeck(locker->LockedCard());
}

void Feeding::FlyCardFromDeckToLocker(Ref<CardLocker> cardLocker) const {
    cardLocker->m_onBreakeLockAction = true;
    Globals.gTimeToLockUndo = kUndoLockTime;
    m_board.obstacles().m_timeFlyingStaminaFromAb = 2;

    OpenPile& pile = m_board.pile();
    const Ref<Card> card = pile.AddCardObjToOpenedCards(pile.GetOpenedCardName());
    pile.RemoveLastName();
    // The deck is drawn from only if the pile is now empty, as the && stops short otherwise. The
    // result goes into the undo record, so that ReturnToPile knows whether to hand a card back to
    // the deck.
    const bool needOpenDeckCard = pile.Names().empty() && m_board.deck().ChangeDeckCard({});
    m_board.undo().SaveCardInfoForUndo(card, {.cardLocker = cardLocker, .needOpenDeckCard = needOpenDeckCard});

    // The target is a scale within the card's parent, so the locker's world scale is divided by
    // the parent's: 0.6 in a parent at 0.5 gives 1.2.
    Tween::Scale(card->node(), cardLocker->node()->WorldScale() / card->node()->Parent()->WorldScale().y, kFlightTime);
    Tween::Rotate(card->node(), cardLocker->node()->Angle(), kFlightTime).Ease(Ease::OutCubic);
    Tween::Move(card->node(), cardLocker->Position(), kFlightTime)
        .Ease(Ease::OutCubic)
        .While(m_board.attempt())
        .OnComplete([this, cardLocker, card] { Swallow(cardLocker, card); });
}

void Feeding::Swallow(Ref<CardLocker> locker, Ref<Card> card) const {
    const CardLockerType type = locker->Type();
    PlaySoundUnlockCard(locker);
    if (type == BLOOM) {
        locker->ReleaseCard();
        MoveBroomToSandCard(locker);
    } else {
        locker->MakeUnlockAction();
    }
    m_board.obstacles().shows().StopFireSound(type);

    const std::string_view clip = type == FIRE ? "unlock_fire" : "unlock_swamp";
    card->Anim()->SetTrigger(clip);
    card->After(card->GetCardAnimLengthByName(clip), [this, card] {
        card->node()->Destroy();
        m_board.obstacles().m_timeFlyingStaminaFromAb = 0;
        m_board.companions().CheckNeedStartAbTutorial();
    });
}

// Undo

Ref<Card> Feeding::AddCardObjToCardLocker(const CardInfo& info) const {
    const Ref<Card> card = Card::Create(m_board.m_overCardsLayer);
    card->SetLayer(kOverCardsLayer, m_board.deckRow().GetLastDeckCardSortingOrder());
    card->node()->SetPosition(info.m_centerPos);
    card->node()->SetAlpha(0);
    card->SetName(info.m_cardName);
    card->SetOpened(true);
    return card;
}

void Feeding::AddCardLockerForUndo(const CardInfo& info) const {
    // The card is found by its index: if it was played and taken back since, it is a new object.
    const Ref<Card> card = m_board.cards().GetCardByIdx(info.m_lockedCardIdx);
    const std::string_view name = NameForUndo(info.m_lockerType);
    if (!card || name.empty()) {
        return;
    }
    // After a first feeding the moss is still on its card and only gets its cushion back. After
    // the second it is gone, so moss_half is put on anew and marked as former moss.
    if (Obstacles::IsCardLockByCardLocker(card)) {
        if (card->m_cardLocker->Type() == MOSS) {
            UndoMoss(card->m_cardLocker);
        }
        return;
    }
    const Ref<CardLocker> locker = m_board.obstacles().PutOnCard(card, name);
    locker->m_formerMoss = info.m_lockerType == MOSS;
    locker->Show();
    m_board.obstacles().shows().PlayShowSound(info.m_lockerType);
    card->m_needSckipTime = 1;
}

void Feeding::ReturnToPile(Ref<Card> card, const CardInfo& info, Tween::Call onLanded) const {
    OpenPile& pile = m_board.pile();
    // The refill must leave before the returning name is added, because RemoveLastName takes the
    // last one.
    if (info.m_needOpenDeckCard) {
        const Ref<Card> refill = pile.AddCardObjToOpenedCards(pile.GetOpenedCardName());
        pile.RemoveLastName();
        m_board.deck().AddOpenedCardToDeck(refill);
        m_board.topUps().HideEndHandButton();
    }
    pile.AddName(card->Name());
    pile.AddFlyingCard(card);
    Globals.gTimeToLockUndo = 1;

    // The fade takes 0.2 s, then the move 0.4 s, which adds up to the 0.6 s before onLanded.
    Tween::Alpha(card->node(), 1, 0.2f);
    Tween::Move(card->node(), pile.OnDeckCardPos(), 0.4f).Delay(0.2f).Ease(Ease::OutCubic).OnComplete([&pile, card] {
        pile.SetOpenedDeckCardImage(card);
    });
    // Not on the flight itself, which a quick new feeding would cut short.
    m_board.Later(0.6f, std::move(onLanded));
}

// The kinds

Hit HitFire(Ref<CardLocker> fire) {
    if (const Ref<Card> card = fire->LockedCard()) {
        card->SetType(CardTypes::FIRE);
    }
    return {};
}

std::string ShowMoss(Ref<CardLocker> moss) {
    return moss->m_health < kMossWithCushion ? "show_swamp" : "show";
}

// Takes the first feeding at health 2 as a change to health 1 and keeps the locker; at health 1
// the hit doesn't keep it. The kept locker gets m_onBreakeLockAction lowered after a second,
// because FlyCardFromDeckToLocker had raised it.
Hit HitMoss(Ref<CardLocker> moss) {
    if (moss->m_health < kMossWithCushion) {
        return {.trigger = "unlock_swamp"};
    }
    --moss->m_health;
    moss->m_formerMoss = true;
    moss->Board().Later(1, [moss] { moss->m_onBreakeLockAction = false; });
    return {.trigger = "unlock_moss", .kept = true};
}
