#pragma once

#include "engine/prelude.h"

class Card;
class GameBoard;

/// The end of a level: the last combo is banked, a banner praises a nearly empty table, the deck's leftovers turn over
/// into the star bar, the result is stored, and the win dialog opens.
class LevelEnd {
public:
    /// From the play that clears the table to the start of the level's end.
    static constexpr float kDelayAfterPlay = 0.5f;

    explicit LevelEnd(GameBoard& board) : m_board(board) {}
    void Reset();

    /// Ends the level, once, if the table is empty or the player gives the hand up. The sequence starts after `delay`.
    void CheckWinState(bool fromEndHandButton, float delay);
    bool HasStarted() const { return m_winStateStarted; }
    /// The stars of this attempt, once they have been counted.
    int StarsCount() const { return m_starsCount; }

    void HideCardsAndLocker();
    /// At most once for each end of a level.
    void StartWinDialog(float delay);

    /// Debug commands: give the hand up, or win it with three stars.
    void Lose() { CheckWinState(true, 0); }
    void PassCurentHand();

private:
    void RunEndSequence();
    void ApplayCardLeftCountOnField();
    void SpawnLevelEndParticle(int cardsLeft);
    void StartFinalCarusel();
    void TurnCaruselCard(Ref<Card> card, bool isFirst);
    void CalcFinalScores();
    void UpdatePlayedLevelInfo(int newStars) const;
    void StoreResult(int newStars);
    void CheckNeedRateDialog(int savedStars) const;
    void OpenEndDialog();

    GameBoard& m_board;
    bool m_winStateStarted = false;
    bool m_winDialogStarted = false;
    bool m_needStartCharacterDlgOnEnd = false;
    int m_starsCount = 0;
    float m_endLevelDelay = 0;
};
