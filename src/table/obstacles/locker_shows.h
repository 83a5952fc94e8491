#pragma once

#include "engine/prelude.h"
#include "table/obstacles/card_locker_type.h"

class CardLocker;
class GameBoard;

/// How obstacles come into view: most of them one after another when the cards have landed, and the hidden tools when
/// the player has nearly dug them out. It also keeps the looped sound of fire and waterfalls.
class LockerShows {
public:
    explicit LockerShows(GameBoard& board) : m_board(board) {}
    void Reset() { m_loopedLockersSoundPlaying = false; }

    /// Shows all but the hidden tools, with one start sound, and the cards' effects. It may be repeated.
    void ShowLockers();
    void ShowEffectObj() const;
    /// After a play: shows the hidden tools that only one card still lies on.
    void CheckNeedShowScoop() const;
    /// The dwarf's shake: shows all hidden tools.
    void ShowScoop() const;

    /// Tells whether the kind has a start sound. A looped one isn't started while one is playing.
    bool PlayShowSound(CardLockerType type);
    /// Fades the crackle out when the last fire has gone.
    void StopFireSound(CardLockerType type);
    void StopLoopedSound();

private:
    static void Reveal(Ref<CardLocker> tool);

    GameBoard& m_board;
    bool m_loopedLockersSoundPlaying = false;
};
