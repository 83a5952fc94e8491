/*
 * Holds back the deck on a new player's first hand and starts its two lessons, one for running out
 * of moves and one for the first combo. Each lesson lifts the lock and clears its own flag, so it
 * is told once until `Reset` arms both again.
 */
#include "table/tutorials/first_level.h"

#include "core/core.h"
#include "story/tutorial_dialog.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/play/hints.h"

namespace {

constexpr int kGuaranteedHearts = 4;

}  // namespace

void FirstLevel::InitForLevel() {
    if (m_board.level().m_handId != 1 || IsFirstLevelWon()) {
        return;
    }
    if (Profile().m_hearts < kGuaranteedHearts) {
        // Tops up to 4 and never takes hearts away: a player with 1 gets 3.
        Profile().IncHeartsCount(kGuaranteedHearts - Profile().m_hearts, true);
    }
    LockDeck();
}

void FirstLevel::Reset() {
    if (!IsFirstLevelWon()) {
        LockDeck();
        m_needNoMovesTutor = true;
        m_needFirstComboTutor = true;
    }
}

bool FirstLevel::IsDeckLocked() const {
    return m_needLockDeckCard && m_needNoMovesTutor && !IsFirstLevelWon();
}

void FirstLevel::CheckNoMoveTutorial() {
    const bool isDue = m_needNoMovesTutor && m_board.level().Is(1, 1) && !IsFirstLevelWon();
    // A cleared table has no moves either, but calls for no lesson.
    if (isDue && !m_board.cards().IsEmpty() && !m_board.hints().CheckAvailableMoves(true)) {
        m_needLockDeckCard = false;
        m_needNoMovesTutor = false;
        StartTutorial("no_moves");
    }
}

void FirstLevel::CheckNeedComboTutorial() {
    if (m_needFirstComboTutor && m_board.level().Is(1, 1)) {
        m_needLockDeckCard = false;
        if (!IsFirstLevelWon()) {
            m_needFirstComboTutor = false;
            StartTutorial("combo");
        }
    }
}
