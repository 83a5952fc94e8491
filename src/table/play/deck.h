#pragma once

#include "engine/prelude.h"
#include "table/play/true_cards.h"

#include <string>
#include <vector>

class Card;
class GameBoard;

/// The closed cards beside the open pile, as names; `DeckRow` shows them.
///
/// The deck is kinder than chance: every few draws, and after a run of misses, its top card is renamed so that it fits
/// a card on the table.
class Deck {
public:
    struct DrawOptions {
        bool needInfoForUndo = false;
        bool needCheckAvailableMove = false;  // reproach the player for a missed play
        bool needTrueCard = false;
        bool needCheckUpperByFlag = false;
    };

    static constexpr int kDeckCardsCount = 16;

    explicit Deck(GameBoard& board) : m_board(board) {}
    void Reset();

    /// Sets how soon the first kind card comes.
    void InitForceCountdown();
    void GeneratePlayerDeck();

    /// Top card last.
    const std::vector<std::string>& Names() const { return m_playerDeck; }
    int Count() const { return static_cast<int>(m_playerDeck.size()); }
    bool IsEmpty() const { return m_playerDeck.empty(); }
    void AddName(std::string name) { m_playerDeck.push_back(std::move(name)); }
    std::string TakeTopName();

    /// Turns the top card onto the open pile. Gives none while another card is turning or a combo is being banked, and
    /// when the deck is empty.
    Ref<Card> ChangeDeckCard(DrawOptions options);
    /// The level's first open card, which always fits.
    void DrawOpeningCard();
    bool IsCardTurning() const { return m_onOpenFromDeckCardsCount > 0; }

    /// Takes back what a draw did to the counters, and puts its card back.
    void UndoDraw(Ref<Card> card);
    /// Turns a card that lies on the open pile back onto the deck.
    void AddOpenedCardToDeck(Ref<Card> card);

private:
    void ShufflePlayerDeck();
    Ref<Card> LiftTopCard(DrawOptions options);
    std::string ChooseDrawnName(Ref<Card> card, DrawOptions options);
    void CountDraw();
    void TurnOntoPile(Ref<Card> card, const std::string& name);
    void InitNextDeckCard();
    /// Gives the top card a new name, chosen once the old one has left.
    void ReplaceTopCard(TrueCards::Options options);
    void OnDeckRunOut();
    void SettleInDeck(Ref<Card> returningCard);

    GameBoard& m_board;
    std::vector<std::string> m_playerDeck;
    int m_shuffleDeckCount = 0;
    int m_onOpenFromDeckCardsCount = 0;
    int m_countFalseCard = 0;                   // draws in a row that fitted nothing
    int m_clickCountOnDeckCardToForceCard = 2;  // draws until the next kind card
    bool m_skipDecClickCountToForceCard = false;
};
