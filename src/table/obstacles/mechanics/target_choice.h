#pragma once

#include "table/game_state.h"
#include "table/obstacles/card_locker.h"

#include <vector>

class Dialog;

/// The two tools that let the player choose: the bucket, which salt group it clears, and the snail, which lizard it
/// feeds.
///
/// While a tool waits, the table is dimmed but for the targets, and only a press on one of them is taken. There is one
/// choice at a time; a second tool that is freed meanwhile lies still until a later check starts it.
class TargetChoice {
public:
    explicit TargetChoice(GameBoard& board) : m_board(board) {}
    /// Calls a choice off.
    void Reset();

    /// With only one target left, or a tester at the table, the tool sets off at once.
    void SetSaltScoopState(Ref<CardLocker> saltScoop);
    void SetLizzardState(Ref<CardLocker> snail);
    /// A frame of the states `SALT_SCOOP` and `LIZZARD_SNAIL`.
    void Update();

private:
    void Begin(Ref<CardLocker> tool, GameState state);
    void ShowHint();
    bool CheckClickOnSaltGroup();
    bool CheckClickOnLizzard();
    /// Goes back to play, and gives the tool that was waiting.
    Ref<CardLocker> End();

    std::vector<Ref<Node>> Targets() const;
    void LowerTargets();

    GameBoard& m_board;
    Ref<CardLocker> m_saltScoopObj;  // the bucket or snail that waits
    float m_skipUpdateTime = 0;
    Ref<Dialog> m_hint;
    std::vector<Ref<Node>> m_lifted;  // drawn above the dimming
};
