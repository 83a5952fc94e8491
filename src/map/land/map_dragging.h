#pragma once

#include "engine/prelude.h"

class MapBoard;

/// Moves the map: with the pointer, in a short glide after the release, or by script.
///
/// It also times each press, in `Globals.gMouseDownTime`, which is how the chapter icons tell a tap from a drag.
class MapDragging {
public:
    explicit MapDragging(MapBoard& board) : m_board(board) {}

    void UpdateDragBackground();
    /// Runs after `UpdateDragBackground`, and clears what the frame's pointer events left for the chapter icons.
    void UpdateMouseUp();
    /// Ends the glide and any scripted move.
    void Stop();

    /// Opens the turn's level selection, and brings the turn to the screen's centre behind it.
    void MoveMapToNeededLevel(int neededTurnId);
    /// Shows a little more of the land to the right.
    void MoveBackWhenCloudHide();

private:
    bool IsBlocked() const;
    bool CheckEndUnlockAnimationOnLastAvailableTurn() const;
    void BeginDrag();
    void UpdateBackDragPos();
    void WasMouseUpAfterDrag();
    Tween MoveBy(Vec2 shift, float seconds, Ease ease);

    MapBoard& m_board;
    Vec2 m_prevMouseMovePos;
    Vec2 m_lastSwipeMoveSpeed;  // of the last movement, however long the pointer has rested since
    float m_timeFromLastSwipe = 0;
    bool m_wasMouseUp = true;  // the map isn't following the pointer
    Tween m_glide;
    Tween m_moveBackTween;
};
