#pragma once

/// The sequences that keep the player's hands off the table while they run.
///
/// Whoever starts one sets its flag and clears it at the end; the taps and buttons only read them. A restart clears
/// them all.
struct InputLocks {
    bool m_actionAb = false;             // a companion's ability, from the press to its end
    bool m_onUseAbAction = false;        // a press on a companion's button is being turned into an ability
    bool m_staminaMoveToAb = false;      // stamina flies to a companion's button
    bool m_inArcherActionState = false;  // the archer aims, so the next tap on a card is hers
    bool m_beduinAction = false;         // the reshuffle, from the press to its end
    bool m_wildCardFly = false;          // a wild card is on its way to the open pile
    bool m_onUndoAction = false;
    bool m_onBreakRockAction = false;
    bool m_unlockLocerkAction = false;  // an obstacle's sequence that must not be interrupted
    bool m_flyingFireBall = false;
};
