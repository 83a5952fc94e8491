/*
 * Tracks what lies on the open pile in two lists, the names played and the cards still in flight,
 * and draws the result with a single card object. The lists are filled separately, through
 * `AddName` and `AddFlyingCard`. A landing goes through `SetOpenedDeckCardImage`, which takes the
 * card off the flying list and leaves the names alone.
 */
#include "table/play/open_pile.h"

#include "core/common/resource_functions.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/game_board.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"

#include <cmath>

void OpenPile::Load(const Properties& properties) {
    properties.Read("open-card", m_openedCardObj);
}

void OpenPile::Reset() {
    m_openedDeckCardNames.clear();
    m_flyingToDeckCards.clear();
    m_openedCardObj->node()->SetActive(false);
}

std::string OpenPile::GetOpenedCardName() const {
    return m_openedDeckCardNames.empty() ? "" : m_openedDeckCardNames.back();
}

void OpenPile::AddName(std::string name) {
    // Must come before the move, which leaves `name` without a dependable value.
    CommonFunctions::NoteShown(name);
    m_openedDeckCardNames.push_back(std::move(name));
}

void OpenPile::RemoveLastName() {
    if (!m_openedDeckCardNames.empty()) {
        m_openedDeckCardNames.pop_back();
    }
    Show(GetOpenedCardName());
}

void OpenPile::RemoveFlyingCard(Ref<Card> card) {
    std::erase(m_flyingToDeckCards, card);
}

std::string OpenPile::NameToFit() const {
    return m_flyingToDeckCards.empty() ? GetOpenedCardName() : m_flyingToDeckCards.back()->Name();
}

bool OpenPile::IsCardCanFlyToDeck(Ref<Card> clickedCard) const {
    return CardsFit(clickedCard->Name(), NameToFit());
}

bool OpenPile::IsCardNameSameNominal(std::string_view cardName) const {
    return !m_openedDeckCardNames.empty() && RankOf(cardName) == RankOf(m_openedDeckCardNames.back());
}

Vec2 OpenPile::OnDeckCardPos() const {
    return m_openedCardObj->node()->Position();
}

void OpenPile::SetOpenedDeckCardImage(Ref<Card> card) {
    // Removed first, so the test below sees only the other cards. Say A is played, then B, and B
    // lands first: A is still flying, so B's face is shown. When A lands nothing is under way, and
    // the last name, B, stays up.
    RemoveFlyingCard(card);
    // A short flight can overtake a long one, so the last card to land need not be the open card.
    const bool moreAreComing = !m_flyingToDeckCards.empty() || m_board.deck().IsCardTurning();
    Show(moreAreComing ? card->Name() : GetOpenedCardName());
    m_openedCardObj->Anim()->SetTrigger("land");
    card->m_onFly = false;
    card->node()->Destroy();
}

void OpenPile::ChangeOpenedDeckCardImage(const std::string& cardName) {
    // Replaces the last name in place, so the pile keeps its length. On an empty pile only the
    // picture changes.
    if (!m_openedDeckCardNames.empty()) {
        m_openedDeckCardNames.back() = cardName;
    }
    CommonFunctions::NoteShown(cardName);
    m_openedCardObj->Anim()->SetTrigger("use_knight");
    Show(cardName);
}

void OpenPile::Show(const std::string& cardName) {
    // An empty name hides the card, which is how an emptied pile looks after `RemoveLastName`.
    m_openedCardObj->node()->SetActive(!cardName.empty());
    m_openedCardObj->node()->SetAlpha(1);
    if (!cardName.empty()) {
        m_openedCardObj->CardImage()->SetSprite(CommonFunctions::GetSpriteByName(cardName));
    }
}

Ref<Card> OpenPile::AddCardObjToOpenedCards(const std::string& cardName) {
    // Only the last card in flight is considered, and only if its name matches.
    const bool isInTheAir = !m_flyingToDeckCards.empty() && m_flyingToDeckCards.back()->Name() == cardName;
    const Ref<Card> card = isInTheAir ? StopLastFlight() : CreateCardOnPile(cardName);
    // Deck backs share this layer, so the card goes above their highest order: 32 if the top back
    // has 30.
    card->SetLayer(kOverCardsLayer, m_board.deckRow().GetMaxOrderIdInDeck() + 2);
    return card;
}

/// The landing that would have tidied up after the flight never comes, so that is done here.
Ref<Card> OpenPile::StopLastFlight() {
    // The flying list must not be empty; the caller has checked that.
    const Ref<Card> card = m_flyingToDeckCards.back();
    m_flyingToDeckCards.pop_back();
    card->StopMoving();
    card->m_onFly = false;
    card->Collider()->SetEnabled(true);
    // Whole turns are dropped, leaving an angle between -180 and 180: 725 becomes 5 and 270
    // becomes -90. A later turn back to zero then does not unwind the spins.
    card->node()->SetAngle(std::remainder(card->node()->Angle(), 360.0f));
    return card;
}

Ref<Card> OpenPile::CreateCardOnPile(const std::string& cardName) const {
    const Ref<Card> card = Card::Create(m_board.m_overCardsLayer);
    card->node()->SetPosition(OnDeckCardPos());
    card->SetName(cardName);
    card->SetOpened(true);
    return card;
}
