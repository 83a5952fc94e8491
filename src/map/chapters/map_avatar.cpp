/*
 * Sets the avatar over a chapter icon, walks it on when the global request flag is set, and acts
 * on what it meets there. UpdateAvatarObj clears the flag and starts the walk, whose end leads to
 * OnEndAvatarMoveAction: that offers the missing stars, plays the unlocking or opens the chapter.
 * The board's chapters must exist first, since the avatar hangs under their node.
 */
#include "map/chapters/map_avatar.h"

#include "core/analytics_bridge.h"
#include "core/common/fades.h"
#include "core/core.h"
#include "core/dialogs/info_dialog.h"
#include "map/chapters/chapters.h"
#include "map/chapters/turn_icon.h"
#include "map/land/map_dragging.h"
#include "map/levels/star_flights.h"
#include "map/map_board.h"

#include <algorithm>

using namespace CommonFunctions;

namespace {

constexpr float kGapOverIcon = 50;
constexpr float kWalkSeconds = 0.5f;
constexpr float kAppearSeconds = 1;

/// After a level that finished a chapter the avatar starts at the old one, so that it can be seen walking on.
int StartingTurn() {
    int turnId = GetLastAvailableTurn();
    if (const auto& played = Globals.gLastPlayedLevelInfo) {
        // With turn 6 available now and 5 in the last level's record, it starts at 5, or at 4 if 5
        // still wants stars.
        turnId = std::min(turnId, played->m_lastAvailableTurnId);
    }
    return std::max(1, IsNeedLockByStars(turnId) ? turnId - 1 : turnId);
}

}  // namespace

MapAvatar::MapAvatar(MapBoard& board) : m_board(board) {
    InitAvatarObj();
}

void MapAvatar::InitAvatarObj() {
    m_avatarObject = Instantiate("map/avatar", m_board.chapters().LevelsObject());
    m_animator = m_avatarObject->Get<Animator>();
    m_avatarTurnId = StartingTurn();
    m_avatarObject->SetLocalPosition(GetPosForAvatar(m_board.chapters().GetTurnIcon(m_avatarTurnId)));
    m_avatarObject->Get<Image>("avatar_root/avatar")->SetSprite(m_board.GetImageByName(Profile().GetAvatarName()));
}

Vec2 MapAvatar::GetPosForAvatar(Ref<TurnIcon> icon) const {
    const float lift = (m_avatarObject->Size().y / 2 + kGapOverIcon) * Globals.gLowResScale;
    return icon->node()->LocalPosition() + Vec2{0, lift};
}

void MapAvatar::UpdateAvatarObj() {
    // The flag stays set on this way out, so the walk is put off and not lost.
    if (!Globals.gNeedMoveAvatarToNextTurn || App().dialogs().GetDialogsCount() > 0 ||
        m_board.starFlights().AnyInFlight()) {
        return;
    }
    Globals.gNeedMoveAvatarToNextTurn = false;
    const Ref<TurnIcon> icon = m_board.chapters().LastAvailableIcon();
    m_avatarTurnId = icon->ID();
    m_hasMovedAvatar = false;
    PlaySound("whoosh");
    WalkTo(icon).OnComplete([this, icon] {
        m_hasMovedAvatar = true;
        OnEndAvatarMoveAction(icon);
    });
}

Tween MapAvatar::WalkTo(Ref<TurnIcon> icon) {
    // Each caller has to switch the animator back on when the walk ends.
    m_animator->SetEnabled(false);
    m_board.dragging().Stop();
    return Tween::MoveLocal(m_avatarObject, GetPosForAvatar(icon), kWalkSeconds);
}

void MapAvatar::OnEndAvatarMoveAction(Ref<TurnIcon> icon) {
    m_animator->SetEnabled(true);
    const int turnId = icon->ID();
    if (turnId > Globals.gLastTurnOnUpdate) {
        m_board.StartDialog<InfoDialog>("InfoDialog")->Init(TurnIcon::kRoadEndsTextId);
        return;
    }
    // A turn already recorded as unlocked skips the offer and goes on to its lock.
    if (icon->IsLockByStars() && GetLastUnlockTurn() < turnId) {
        icon->ShowUnlockThisLevel();
        AnalyticsBridge::CustomEvent(Format("Stuck Locked Star Level: {0}", turnId));
        return;
    }
    if (icon->IsLockActive()) {
        // This opens the chapter itself once the animation is over, so only the other branch calls
        // OpenChapter.
        icon->UnlockLocker();
    } else {
        m_board.OpenChapter(turnId);
    }
    if (turnId > 1) {
        m_board.chapters().GetTurnIcon(turnId - 1)->SetUnavailableVisual();
    }
    icon->SetAvailableVisual();
}

void MapAvatar::MoveAvatarToLastTurn() {
    const int turnId = GetLastAvailableTurn();
    if (turnId < 2) {
        return;
    }
    // The locked turn is recorded although the avatar stands one before it. m_hasMovedAvatar stays
    // true, so this walk doesn't block taps.
    m_avatarTurnId = turnId;
    WalkTo(m_board.chapters().GetTurnIcon(turnId - 1)).OnComplete([this] { m_animator->SetEnabled(true); });
}

void MapAvatar::StartAfterCollectCharacter() {
    const Ref<TurnIcon> icon = m_board.chapters().LastAvailableIcon();
    // The look is switched without a tween because the whole icon fades in next.
    icon->StartUnlockAction(false);
    FadeInFromClear(icon->node(), kAppearSeconds).OnComplete([this, icon] { m_board.OpenChapter(icon->ID()); });
    FadeInFromClear(m_avatarObject, kAppearSeconds);
}
