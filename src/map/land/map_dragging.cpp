/*
 * Turns pointer movement and scripted requests into shifts of the land's container, each followed
 * by FollowView so that the limits and the loaded parts keep up. A frame's update ignores the
 * pointer, starts a press, follows it or handles its release, and m_wasMouseUp tells these cases
 * apart. The glide and the scripted move are separate tweens: a new press cancels the glide alone,
 * and a release during a scripted move starts no glide.
 */
#include "map/land/map_dragging.h"

#include "core/core.h"
#include "map/chapters/chapters.h"
#include "map/chapters/map_avatar.h"
#include "map/chapters/turn_icon.h"
#include "map/land/map_land.h"
#include "map/map_board.h"

#include <cmath>
#include <utility>

namespace {

constexpr float kTapSlack = 5;
constexpr float kGlideSeconds = 0.5f;
constexpr float kGlideReachSeconds = 0.1f;  // a glide goes as far as the pointer would have in this time
constexpr float kScriptedSpeed = 500;
constexpr float kScriptedDialogDelay = 0.5f;
constexpr Vec2 kCloudShift = {-600, 0};

}  // namespace

void MapDragging::UpdateDragBackground() {
    if (IsBlocked()) {
        // A press that outlasts the block starts anew, from where the pointer is then.
        m_wasMouseUp = true;
        return;
    }
    if (!Input::IsHeld()) {
        WasMouseUpAfterDrag();
    } else if (m_wasMouseUp) {
        BeginDrag();
    } else {
        UpdateBackDragPos();
    }
}

// Since a block also sets m_wasMouseUp, letting go while it lasts starts no glide.
bool MapDragging::IsBlocked() const {
    return !App().fade().m_loadingScene.empty() || App().dialogs().GetDialogsCount() > 0 || Input::TouchCount() > 1 ||
           !m_board.avatar().HasMovedAvatar() || !CheckEndUnlockAnimationOnLastAvailableTurn();
}

bool MapDragging::CheckEndUnlockAnimationOnLastAvailableTurn() const {
    return !m_board.chapters().LastAvailableIcon()->IsAnimationUnlockPlays();
}

void MapDragging::BeginDrag() {
    Globals.gMouseDownTime = 0;
    // Starting from the current pointer keeps the map from jumping by the distance since the last
    // press.
    m_prevMouseMovePos = Input::Pointer();
    m_lastSwipeMoveSpeed = {};
    m_timeFromLastSwipe = 0;
    m_wasMouseUp = false;
    m_glide.Cancel();
}

void MapDragging::UpdateBackDragPos() {
    Globals.gMouseDownTime += Time::Delta();
    m_timeFromLastSwipe += Time::Delta();
    const Vec2 delta = Input::Pointer() - std::exchange(m_prevMouseMovePos, Input::Pointer());
    if (delta.x > kTapSlack || delta.y > kTapSlack) {
        Globals.gNeedSkipClickOnTurnIcon = true;
    }
    // The time keeps adding up while the pointer rests: 20 units after 0.2 s give a speed of 100,
    // not that of a single frame.
    if (delta == Vec2{}) {
        return;
    }
    // No time has passed when the frame's delta is zero, and the division needs some.
    if (m_timeFromLastSwipe > 0) {
        m_lastSwipeMoveSpeed = delta / std::exchange(m_timeFromLastSwipe, 0.0f);
    }
    const Ref<Node> container = m_board.land().Container();
    container->SetPosition(container->Position() + delta);
    m_board.land().FollowView();
}

void MapDragging::WasMouseUpAfterDrag() {
    // The exchange lets only the first frame after a press through. A last speed of 600 then
    // glides 60 units in half a second.
    if (!std::exchange(m_wasMouseUp, true) && !m_moveBackTween.IsRunning()) {
        m_glide = MoveBy(m_lastSwipeMoveSpeed * kGlideReachSeconds, kGlideSeconds, Ease::OutCubic);
    }
}

void MapDragging::UpdateMouseUp() {
    if (!std::exchange(Globals.gWasMouseUpOnTurnIcon, false)) {
        Globals.gNeedSkipClickOnTurnIcon = false;
    }
}

void MapDragging::Stop() {
    m_glide.Cancel();
    m_moveBackTween.Cancel();
}

void MapDragging::MoveMapToNeededLevel(int neededTurnId) {
    Stop();
    m_board.OpenChapter(neededTurnId, kScriptedDialogDelay);
    // The container moves against the offset: a turn 250 to the right takes a shift of -250, in
    // 0.5 s.
    const float offset = m_board.chapters().PositionOf(neededTurnId).x;
    m_moveBackTween = MoveBy({-offset, 0}, std::abs(offset) / kScriptedSpeed, Ease::InOutCubic);
    m_moveBackTween.OnComplete([this, neededTurnId] { m_board.OpenChapter(neededTurnId); });
}

void MapDragging::MoveBackWhenCloudHide() {
    Stop();
    m_moveBackTween = MoveBy(kCloudShift, 1, Ease::InOutCubic);
}

// The target may lie beyond the map's end, since FollowView clamps the container again at each
// update.
Tween MapDragging::MoveBy(Vec2 shift, float seconds, Ease ease) {
    const Ref<Node> container = m_board.land().Container();
    return Tween::Move(container, container->Position() + shift, seconds).Ease(ease).OnUpdate([this] {
        m_board.land().FollowView();
    });
}
