#pragma once

#include "engine/prelude.h"

#include <vector>

class Card;
class GameBoard;

/// What a dwindling deck offers: more cards, or the end of the hand. Every batch of added cards holds one true card.
class DeckTopUps {
public:
    explicit DeckTopUps(GameBoard& board) : m_board(board) {}
    void Load(const Properties& properties);
    void Reset();
    void InitButtons();

    /// Five cards for coins.
    void OnBuyCards();
    /// The cards rise into the deck one by one.
    void AddNewCardToDeck(int count);
    /// Five cards for nothing, while the price on the button climbs.
    void AddCardsAction();
    void ApplyStarterKit(int coundCardInDeck, int countWildCard);

    /// Added cards are still rising.
    bool HasRisingCards() const { return !m_newCardAddToDeck.empty(); }
    bool OnAddCardsAction() const { return m_onAddCardsAction; }

    /// Keeps the buy button shown exactly while the deck is low.
    void CheckNeedShowBuyCardsButton();
    void SetBuyCardsButtonActualCards(bool needTween);
    void ShowEndHandButton();
    void HideEndHandButton();
    void HideButtons(float seconds);

    Ref<Button> BuyCardsButton() const { return m_buyCardsButton; }
    Ref<Button> EndHandButton() const { return m_endHandButton; }

private:
    void OnEndHand();
    Ref<Card> AddCardToDeck(Vec2 localPosition, bool needTrueCard);
    void OnCardRisen(Ref<Card> card);
    void OnDeckToppedUp();
    void ShowPrice(int coins);
    void RefillStamina();

    GameBoard& m_board;
    Ref<Button> m_buyCardsButton;
    Ref<Button> m_endHandButton;
    std::vector<Ref<Card>> m_newCardAddToDeck;
    bool m_buyButtonWanted = false;
    bool m_onAddCardsAction = false;
    int m_addCardsPriceIdx = 0;
};
