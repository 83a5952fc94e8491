#pragma once

class GameBoard;

/// The way from a built table to the first play: the set-up on the first frame, the opening dialogs, the deal-in and
/// the short wait after it.
class LevelOpening {
public:
    explicit LevelOpening(GameBoard& board) : m_board(board) {}
    /// Makes it all due again, this time without the screen's fade.
    void Reset();

    /// The frames of `UPDATE_CARDS_PHYSX_STATE`, `START_FLY_STATE` and `IS_ON_FLY_STATE`.
    void UpdateCardPhysxState();
    void UpdateStartFlyState();
    void UpdateIsOnFlyState();

    bool IsTableSetUp() const { return !m_needOpenUpperCards; }

    /// Enters `IS_ON_FLY_STATE` and flies the cards in from the sides.
    void StartFlyCards();

private:
    static constexpr float kWaitAfterDeal = 1;

    void SetUpTable();
    void FadeTableBackIn();
    void PutCardsOffScreen();
    void CheckNeedCreateUserDialog();
    bool CheckNeedStartLevelUpDialog();
    void StartLevelAction();
    void CheckNeedShowBuyStarterKitButton();

    GameBoard& m_board;
    bool m_needOpenUpperCards = true;  // the first frame's set-up is due
    bool m_isRestart = false;
    bool m_needStartLevelAction = true;
    bool m_needStartFlyCards = false;  // the cards lie off screen
    float m_timeToPlayState = kWaitAfterDeal;
};
