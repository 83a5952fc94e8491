#pragma once

class GameBoard;

/// The care that the very first level takes of a new player, until it has been won.
///
/// The deck refuses taps until the player has run out of moves, or has a combo to bank; and trying again never uses up
/// the hearts.
class FirstLevel {
public:
    explicit FirstLevel(GameBoard& board) : m_board(board) {}
    void InitForLevel();
    void Reset();

    bool IsDeckLocked() const;
    void LockDeck() { m_needLockDeckCard = true; }

    /// After a card has left the table.
    void CheckNoMoveTutorial();
    /// When a run has become a combo.
    void CheckNeedComboTutorial();

private:
    GameBoard& m_board;
    bool m_needLockDeckCard = false;
    bool m_needNoMovesTutor = true;
    bool m_needFirstComboTutor = true;
};
