#pragma once

#include "engine/prelude.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

class Card;
class GameBoard;

/// Makes up true cards: names that fit an uncovered card of the table.
///
/// A true card is one of the deal that the player has not met: still in the shared deck and nowhere in sight, or else
/// one that the deal threw away unseen. Only when no card that would fit is left so does a card repeat one of the deal:
/// one out of sight if it can, else one whose twin lies face down, and a twin face up only when every card that would
/// fit lies face up.
class TrueCards {
public:
    struct Options {
        bool needCheckByFlag = false;     // trust the marks of the last uncover pass
        bool needSkipLockedCard = false;  // leave out cards under obstacles
        bool needOtherThanOpenCard = false;
    };

    explicit TrueCards(GameBoard& board) : m_board(board) {}

    /// A card one rank above `cardName`, or above a random uncovered card when that is empty: among those, one that a
    /// card not yet met would fit. With no uncovered card it is any card, after an assertion.
    std::string GetTrueCardImageName(std::string_view cardName, Options options);
    std::string GetTrueCardImageName(std::string_view cardName = "") { return GetTrueCardImageName(cardName, {}); }
    /// A true card for the card that the next play must fit; "" when there is none.
    std::string GetTrueCardNameToOpen();
    /// The opening card that a level's tutorial counts on; "" when it has none.
    std::string SetTrueDeckCardForTutor();

    /// Whether the name fits a card that lies uncovered and face up.
    bool CheckAvalibleCardInDeck(std::string_view cardName) const;

private:
    using Names = std::set<std::string, std::less<>>;

    std::vector<Ref<Card>> Candidates(Options options) const;
    /// Deals a card of one of the ranks, chosen as if for a random candidate, that the player has not met; "" when
    /// there is none. `inSight` is what `NamesInSight` gives.
    static std::string DealUnseenCard(const std::vector<std::string>& ranks, const Names& inSight);
    /// The same for a card that repeats one of the deal, but none in sight, or failing that none face up; "" when
    /// every card of those ranks lies face up.
    std::string DealRepeatedCard(const std::vector<std::string>& ranks, const Names& inSight) const;
    /// A card of that rank, preferably of a suit that no candidate shows.
    std::string WithUnusedSuit(std::string_view rank, const std::vector<Ref<Card>>& candidates, Options options);
    Names NamesInSight() const;
    /// The table's face-up cards, and the open card.
    Names NamesFaceUp() const;

    GameBoard& m_board;
    int m_tryForceCardNameCount = 0;
};
