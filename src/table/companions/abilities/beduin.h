#pragma once

#include "engine/prelude.h"

#include <vector>

class Card;
class GameBoard;

/// The beduin reshuffles the table. The cards stay where they lie and trade names, and he slips a few that fit the open
/// card to the top. Wild cards, the cards under them and those that obstacles hold keep their names.
class Beduin {
public:
    explicit Beduin(GameBoard& board) : m_board(board) {}

    void StartBeduinAction();
    /// A frame of each of his two states.
    void UpdateBeduinFlyToShuffleState();
    void UpdateBeduinFlyFromShuffleState();

private:
    bool TakesPart(Ref<Card> card) const;
    void ShuffleBeduinCards();
    void BringFittingCardsUp(int count);
    void SpinCards();
    bool IsAllCardsStay() const;

    GameBoard& m_board;
    std::vector<Ref<Card>> m_cardsForShuffle;  // in table order
};
