#pragma once

/// Which level is on the table, and what it is being played for.
struct LevelId {
    int m_turnId = 1;
    int m_handId = 1;
    bool m_isGolemHand = false;
    bool m_isBossFight = false;
    bool m_isAdventure = false;

    bool Is(int turnId, int handId) const { return m_turnId == turnId && m_handId == handId; }
    /// A level of the map's road, and not of a timed event.
    bool IsOrdinary() const { return !m_isGolemHand && !m_isBossFight && !m_isAdventure; }
    /// The best stars that the profile holds for it.
    int SavedResult() const;
};

/// Until the very first level has been won, the deck never runs out and every card drawn fits.
bool IsFirstLevelWon();
