#pragma once

#include "engine/prelude.h"

#include <vector>

class GameBoard;

/// A group of table objects whose colliders touch, directly or through other members, in the order they were found.
using Column = std::vector<Ref<Node>>;

/// The table's columns. They tell when a played card was the last of its group.
class Columns {
public:
    explicit Columns(GameBoard& board) : m_board(board) {}
    void Reset() { m_cardsByColumns.clear(); }

    /// Finds them all anew. Only a card starts a column.
    void BuildCardColumns();
    /// Takes a card that has left the table out of its column. An emptied column may leave an energy bottle behind; a
    /// boss's is dealt again.
    void RemoveCard(Ref<Node> card);
    void RemoveLocker(Ref<Node> locker);
    /// For a boss's columns, which are never found anew.
    void Join(int index, Ref<Node> card) { m_cardsByColumns.at(index).push_back(card); }

    const std::vector<Column>& All() const { return m_cardsByColumns; }
    /// The index of the first column that holds the object, or -1.
    int IndexOf(Ref<Node> object) const;

private:
    /// Everything that can join a column, in the order it is tried.
    std::vector<Ref<Node>> TableObjects() const;
    void OnColumnEmptied(int index, Ref<Node> lastCard);

    GameBoard& m_board;
    std::vector<Column> m_cardsByColumns;
};
