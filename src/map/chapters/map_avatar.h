#pragma once

#include "engine/prelude.h"

class MapBoard;
class TurnIcon;

/// The player's pin on the map, and what happens when it reaches a chapter.
///
/// Whoever finds that it must walk on sets `Globals.gNeedMoveAvatarToNextTurn`. It sets off once no dialog is open and
/// no star is in the air.
class MapAvatar {
public:
    explicit MapAvatar(MapBoard& board);

    /// The turn that it stands at, walks to, or waits for stars to enter.
    int GetAvatarTurnId() const { return m_avatarTurnId; }
    /// False while it walks to the next chapter. The map takes no drags and no taps then.
    bool HasMovedAvatar() const { return m_hasMovedAvatar; }

    void UpdateAvatarObj();
    /// Steps back to the chapter before the star lock.
    void MoveAvatarToLastTurn();
    /// After a story that brought a companion: fades in with the last available chapter, and opens that.
    void StartAfterCollectCharacter();

private:
    void InitAvatarObj();
    Vec2 GetPosForAvatar(Ref<TurnIcon> icon) const;
    Tween WalkTo(Ref<TurnIcon> icon);
    void OnEndAvatarMoveAction(Ref<TurnIcon> icon);

    MapBoard& m_board;
    Ref<Node> m_avatarObject;
    Ref<Animator> m_animator;
    int m_avatarTurnId = -1;
    bool m_hasMovedAvatar = true;
};
