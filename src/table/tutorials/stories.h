#pragma once

#include "engine/prelude.h"

#include <string>
#include <string_view>

class CharactersDialog;
class GameBoard;

/// Which story is due on this level: the opening, Orrin's word on stamina, or a companion's arrival, all before the
/// deal; and the one that follows the very first win.
class Stories {
public:
    explicit Stories(GameBoard& board) : m_board(board) {}

    /// At the start of each attempt.
    void InitForLevel();
    /// The first-run dialog has opened, and the opening follows it.
    void RequestOpening() { m_needStartCharacterDlg = true; }
    /// Opens the story that is due before the deal, and tells whether there was one.
    bool CheckNeedStartCharacterDlg();

    /// The win dialog follows it, whether or not its script asks for that.
    void StartFirstWinStory();

private:
    /// The first level that the player starts after winning the very first.
    bool IsSecondOuting() const;
    std::string TakeDueStory();
    Ref<CharactersDialog> StartStory(std::string_view name) const;

    GameBoard& m_board;
    bool m_needStartCharacterDlg = false;
    std::string m_needCharactersMeetDialog;  // the companion who is waiting to be met
};
