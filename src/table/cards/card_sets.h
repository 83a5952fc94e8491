#pragma once

#include "engine/prelude.h"

class GameBoard;

/// Redraws a running level after the set of faces or backs in `Globals` has changed. Play pauses while the cards fade
/// out and in.
class CardSets {
public:
    explicit CardSets(GameBoard& board) : m_board(board) {}

    void ChangeCardBackSet();
    void ChangeCardSet();

private:
    void RedrawTableAndDeck();

    GameBoard& m_board;
};
