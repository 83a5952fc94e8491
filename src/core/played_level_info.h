#pragma once

/// What the level scene leaves for the map about the level just played. A replay in place keeps the record.
struct PlayedLevelInfo {
    int m_turnId = -1;
    int m_lastAvailableTurnId = -1;  // as it stood when the level started
    int m_handId = -1;
    int m_starsCount = 0;        // earned by the last play
    int m_newStarsCount = 0;     // above the stored best; replays add up
    int m_countAddedStars = 0;   // new stars that the top bar already shows
    int m_prevStarsCount = 0;    // the stored best before the level
    bool m_needOpenDlg = false;  // the map opens this turn's level selection
    bool m_isGolemHand = false;
    bool m_golemBossStarted = false;
    bool m_isAdventureStarted = false;
};
