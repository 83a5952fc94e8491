#pragma once

#include "engine/prelude.h"

#include <vector>

class Card;
class GameBoard;

/// The rules of wild cards: how they are hidden in a layout, found, played and taken back. `WildRow` keeps them.
///
/// A wild card goes onto the open pile whatever lies there, and then counts as its own rank. Playing one is no play
/// from the table: it leaves the combo, the stamina and the cooldowns as they are.
class WildCards {
public:
    explicit WildCards(GameBoard& board) : m_board(board) {}

    // On the table

    /// Now and then turns a covered card or two into wild cards, for a player who has none.
    void GenerateWildCard();
    /// The card shows its new face where it lies, and keeps its rank unless it becomes the joker.
    static void MakeWild(Ref<Card> host, bool needJoker);
    /// Sends the uncovered wild cards to the row, with all that follows from their leaving. Gives the cards that this
    /// turned face up.
    std::vector<Ref<Card>> CheckNeedFlyWildCardToDeck();
    /// The card is wild, or lies under a wild card.
    bool IsCardLockByWildCard(Ref<Card> card) const;

    // From the row to the pile, and back

    /// Plays the row's chosen card, unless another is still flying or an undo runs.
    void AddWildCardInOpenCard();
    /// The last part of an undo: the card goes back to the row, and the undo's locks are released.
    void UndoPlay(Ref<Card> card);

    // Tutorials

    /// When the player is stuck, and the row's first card would open a move.
    void CheckNeedShowActionWildTutor() const;
    /// When the player is stuck with an empty row.
    void CheckNeedShowAddWildCardTutor() const;

private:
    Ref<Card> GetRandomCardFromWild() const;
    Ref<Card> UncoveredWildCard() const;
    void FlyToPile(Ref<Card> card);

    GameBoard& m_board;
    Ref<Card> m_wildCardFlyingToDeck;
};
