#pragma once

#include "engine/prelude.h"

#include <string>
#include <string_view>
#include <vector>

class Card;
class GameBoard;

/// The open pile that cards are played onto.
///
/// The pile is a list of names, and a name joins it the moment its card sets off. One card object in the bottom bar
/// shows each face as it lands, and the last name once nothing is under way.
class OpenPile {
public:
    explicit OpenPile(GameBoard& board) : m_board(board) {}
    void Load(const Properties& properties);
    /// Empties it and hides the open card.
    void Reset();

    /// Bottom first.
    const std::vector<std::string>& Names() const { return m_openedDeckCardNames; }
    /// The last name; "" before the first card is drawn.
    std::string GetOpenedCardName() const;
    void AddName(std::string name);
    /// Shows the name that is last then.
    void RemoveLastName();

    const std::vector<Ref<Card>>& FlyingCards() const { return m_flyingToDeckCards; }
    void AddFlyingCard(Ref<Card> card) { m_flyingToDeckCards.push_back(card); }
    void RemoveFlyingCard(Ref<Card> card);

    /// What the next play must fit: the last card still in the air, else the open card.
    std::string NameToFit() const;
    /// The fit test.
    bool IsCardCanFlyToDeck(Ref<Card> clickedCard) const;
    bool IsCardNameSameNominal(std::string_view cardName) const;

    /// The card has arrived: its object goes, and the open card takes over.
    void SetOpenedDeckCardImage(Ref<Card> card);
    /// Turns the open card into another.
    void ChangeOpenedDeckCardImage(const std::string& cardName);
    /// A card object of that name to carry away from the pile. If it is still on its way there, that one is stopped.
    Ref<Card> AddCardObjToOpenedCards(const std::string& cardName);

    Ref<Card> OpenedDeckCard() const { return m_openedCardObj; }
    /// Where played cards fly to, in the world.
    Vec2 OnDeckCardPos() const;

private:
    void Show(const std::string& cardName);
    Ref<Card> StopLastFlight();
    Ref<Card> CreateCardOnPile(const std::string& cardName) const;

    GameBoard& m_board;
    Ref<Card> m_openedCardObj;
    std::vector<std::string> m_openedDeckCardNames;
    std::vector<Ref<Card>> m_flyingToDeckCards;  // in the order they were played
};
