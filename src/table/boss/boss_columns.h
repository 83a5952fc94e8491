#pragma once

#include "engine/prelude.h"

#include <vector>

class Card;
class GameBoard;

/// A card of a boss's column, as it lay at the start of the fight.
struct CardInfoForBoss {
    Vec2 m_centerPos;
    float m_angle = 0;
    int m_renderQueue = 0;
    int m_sortingOrder = 0;
    bool m_opened = false;
};

/// Against a golem the table never runs out: a column that has been played off flies in again, with new faces.
///
/// A boss's layout holds only cards, and its columns keep their indices for the whole fight.
class BossColumns {
public:
    explicit BossColumns(GameBoard& board) : m_board(board) {}

    /// Notes how the columns lie, once the uncovered cards have been told to open. Forgets an earlier attempt's.
    void BuildInfoByColumnsForBoss();
    /// Deals that column again.
    void AddNewColumn(int columnIdx);
    /// An undone play's card rejoins the column that it came from, so that no new one is dealt over it.
    void PutBack(Ref<Card> card);

private:
    Ref<Card> DealCard(const CardInfoForBoss& info, int idx, int columnSize);

    GameBoard& m_board;
    std::vector<std::vector<CardInfoForBoss>> m_cardsInfoByColumns;  // each from the bottom up
};
