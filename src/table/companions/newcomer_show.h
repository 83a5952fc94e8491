#pragma once

#include "engine/prelude.h"

#include <string>

class CharacterPhraseController;
class GameBoard;

/// A companion who has just joined steps in from the left before play begins, says a few words and leaves.
///
/// The profile's note "figure_phrases" asks for the show; the whole note names the phrase file.
class NewcomerShow {
public:
    explicit NewcomerShow(GameBoard& board) : m_board(board) {}
    void Reset() { m_onHideShowChar = false; }

    /// Takes the note from the profile and starts its show. False when there is none, or it can't be shown.
    bool Begin();
    /// A frame of the state `SHOW_NEW_AB`.
    void UpdateShowNewAb();

    /// Sends the figure away at once, if one is there.
    void HideArcher();
    bool IsWithdrawing() const { return m_onHideShowChar; }
    /// Sparks at the figure's hand.
    void StartKnightUseParticle() const;

private:
    bool ShowCurrentAbObj(const std::string& showNewAbInfo);
    void StepIn();

    GameBoard& m_board;
    Ref<Node> m_currentActiveAbCharacter;
    Ref<CharacterPhraseController> m_phrases;
    Vec2 m_characterStartPos;
    bool m_onHideShowChar = false;
};
