#pragma once

#include "engine/prelude.h"

#include <string>
#include <string_view>
#include <vector>

class Card;
class GameBoard;

/// Makes up true cards: names that fit an uncovered card of the table.
class TrueCards {
public:
    struct Options {
        bool needCheckByFlag = false;     // trust the marks of the last uncover pass
        bool needSkipLockedCard = false;  // leave out cards under obstacles
    };

    explicit TrueCards(GameBoard& board) : m_board(board) {}

    /// A card one rank above `cardName`, or above a random uncovered card when that is empty. With no uncovered card
    /// it is any card, after an assertion.
    std::string GetTrueCardImageName(std::string_view cardName, Options options);
    std::string GetTrueCardImageName(std::string_view cardName = "") { return GetTrueCardImageName(cardName, {}); }
    /// A true card for the card that the next play must fit; "" when there is none.
    std::string GetTrueCardNameToOpen();
    /// The opening card that a level's tutorial counts on; "" when it has none.
    std::string SetTrueDeckCardForTutor();

    /// Whether the name fits a card that lies uncovered and face up.
    bool CheckAvalibleCardInDeck(std::string_view cardName) const;

private:
    std::vector<Ref<Card>> Candidates(Options options) const;
    std::string WithUnusedSuit(std::string_view rank, const std::vector<Ref<Card>>& candidates);
    /// Whether the card lies on the table, in the deck or on the pile.
    bool IsInSight(std::string_view cardName) const;

    GameBoard& m_board;
    int m_tryForceCardNameCount = 0;
};
