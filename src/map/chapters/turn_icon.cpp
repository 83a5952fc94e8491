/*
 * Dresses a chapter icon from the player's progress and turns presses into actions. Init takes the
 * turn number from the node's name first, since the label and the looks are worked out from it.
 * The lock queries read which lock pictures are active, so showing or hiding those also changes
 * what a tap does. A press is checked by IsBusy when it lands and again when it lifts; then an
 * open chapter goes to the board and a closed one to OnClosedChapterTapped. UnlockLocker works
 * through an animation that ends in FinishUnlock, while UnlockTurn opens at once.
 */
#include "map/chapters/turn_icon.h"

#include "core/common/fades.h"
#include "core/core.h"
#include "map/chapters/map_avatar.h"
#include "map/chapters/unlock_this_level.h"
#include "map/effects.h"
#include "map/map_board.h"
#include "story/tutorial_dialog.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

REGISTER_COMPONENT(TurnIcon);

using namespace CommonFunctions;

namespace {

constexpr int kStillClosedTextId = 700;
constexpr float kLongestTapSeconds = 0.15f;
constexpr float kLookFadeSeconds = 0.5f;
constexpr float kScreenMargin = 50;

/// Nothing lies over the map, and it isn't on its way out.
bool IsMapInReach() {
    const Ref<MapBoard> map = MapBoard::Current();
    // The map is tested for null before its members are read, and a fade that is still partly
    // visible counts as out of reach.
    return map && !map->m_sceneLoading && App().fade().Alpha() <= 0 && App().dialogs().GetDialogsCount() == 0;
}

bool IsPointerOnInterface() {
    const Ref<BaseBoard> board = CurrentBoard();
    return board->IsMouseOnHud() || board->IsMouseOnButtonOptions() || BaseBoard::IsMouseOnFeatureIcon();
}

bool CheckHasMovedAvatar() {
    return MapBoard::Current()->avatar().HasMovedAvatar();
}

}  // namespace

void TurnIcon::Load(const Properties& properties) {
    properties.Read("current", m_currentImageObj);
    properties.Read("plain", m_imageObj);
    properties.Read("ribbon", m_ribbonImageObj);
    properties.Read("lock", m_lockImageObj);
    properties.Read("star-lock", m_lockStarImageObj);
    properties.Read("turn-label", m_turnIdLabel);
    properties.Read("star-count", m_starCountLabel);
    properties.Read("needed-stars", m_neededCountStarsObj);
    properties.Read("rough-count", m_roughCountLabel);
    properties.Read("all-stars-sprite", m_imageObjectAllStars);
    m_animator = node()->Get<Animator>();
}

void TurnIcon::Init() {
    InitTurnId();
    InitTurnIdLabel();
    InitIconImage();
}

void TurnIcon::InitTurnId() {
    // A name such as "turn_12" gives 12. One without exactly two pieces, or without a number in
    // the second, fails the assertion and leaves -1.
    const auto pieces = engine::Split(node()->Name(), '_');
    const std::optional<int> turnId = pieces.size() == 2 ? engine::ParseInt(pieces[1]) : std::nullopt;
    myassert(turnId.has_value(), node()->Name());
    m_turnId = turnId.value_or(-1);
}

void TurnIcon::InitTurnIdLabel() {
    m_turnIdLabel->SetText(ToString(m_turnId));
    m_turnIdLabel->node()->SetActive(Globals.gDebugMode);
}

void TurnIcon::InitIconImage() {
    if (CheckCollectedAllStars(m_turnId)) {
        m_imageObj->Get<Image>()->SetSprite(m_imageObjectAllStars);
    }
    const bool starLocked = IsNeedLockByStars(m_turnId);
    const bool passed = IsAllHandCompleteInTurn(m_turnId);
    // A chapter that is passed is never `current`, even when it shows the current look because the
    // next one wants stars. It then has both looks on, as `current` alone hides the plain one.
    const bool current = !passed && !starLocked && IsJustOpen();
    m_available = (passed || current) && !starLocked;

    // A player who is short of stars waits at the chapter before the lock.
    m_currentImageObj->SetActive(current || (passed && IsNeedLockByStars(m_turnId + 1)));
    m_imageObj->SetActive(!current);
    // The two locks exclude each other: a chapter short of stars shows the star lock and no
    // padlock.
    m_lockImageObj->SetActive(!m_available && !starLocked);
    m_lockStarImageObj->SetActive(starLocked);
    m_ribbonImageObj->SetActive(m_available);
    m_starCountLabel->SetText(GetStarCountString(m_turnId));
    // This is the full requirement; Chapters replaces it with the missing count on the nearest
    // lock.
    SetNeededCountStar(GetCountStarsToUnlock(m_turnId));
    // IsLockByStars reads the star lock's picture, so this has to come after that is set.
    m_roughCountLabel->SetText(IsLockByStars() ? "?" : "0");
}

bool TurnIcon::IsJustOpen() const {
    // The chapter that the last level reached keeps its padlock until the avatar has come to open it.
    return m_turnId < 2 || (IsAllHandCompleteInTurn(m_turnId - 1) && m_turnId != Globals.gLastTurnStar);
}

bool TurnIcon::IsIconInScreenBounds() const {
    // On a screen 1000 wide, an icon 100 wide counts up to (1000 + 100) / 2 + 50 = 600 from the
    // middle, which is 50 beyond the point where it has wholly left the screen.
    const float reach = (static_cast<float>(Globals.gGameWidth) + node()->Size().x) / 2 + kScreenMargin;
    return std::abs(node()->Position().x) <= reach;
}

int TurnIcon::MissingStars() const {
    if (!ShowsStarLock()) {
        return 0;
    }
    // With 60 needed, 50 won and 4 bought, 6 are missing. With 58 won the sum is -2, which becomes
    // 0.
    return std::max(0, GetCountStarsToUnlock(m_turnId) - Profile().GetStarsCount() - Profile().GetCountBuyStars());
}

void TurnIcon::SetNeededCountStar(int value) {
    m_neededCountStars = value;
    m_neededCountStarsObj->SetText(ToString(value));
}

void TurnIcon::ShowNeededCountStar() {
    m_roughCountLabel->node()->SetActive(false);
    // A label that is already showing isn't faded in again.
    if (const Ref<Node> label = m_neededCountStarsObj->node(); !label->IsActive()) {
        FadeInFromClear(label, 1);
    }
}

void TurnIcon::ShowUnlockThisLevel() {
    CurrentBoard()->StartDialog<UnlockThisLevel>("UnlockThisLevel")->Init(this);
}

void TurnIcon::UnlockLocker() {
    // Recorded before the animation, so the record doesn't depend on its reaching the end.
    SetLastUnlockTurn(m_turnId);
    if (Globals.gLastTurnStar == m_turnId) {
        // Or the chapter would be padlocked again after a level that is left unfinished.
        Globals.gLastTurnStar = -1;
    }
    m_isAnimationUnlockPlays = true;
    // Chosen while the lock is still shown, since FinishUnlock hides both. The same name sets the
    // trigger and looks up the length.
    const std::string_view clip = ShowsStarLock() ? "unlock_star" : "unlock";
    m_animator->SetTrigger(clip);
    After(GetAnimLength(m_animator, clip), [this] { FinishUnlock(); });
}

void TurnIcon::FinishUnlock() {
    m_lockImageObj->SetActive(false);
    m_lockStarImageObj->SetActive(false);
    OpenWithRibbon();
    // The flag is held until the ribbon is in, so the icon ignores presses through the clip and
    // this fade.
    FadeInFromClear(m_ribbonImageObj, kLookFadeSeconds).OnComplete([this] { m_isAnimationUnlockPlays = false; });
    MapBoard::Current()->OpenChapter(m_turnId);
}

void TurnIcon::UnlockTurn() {
    m_currentImageObj->SetActive(true);
    m_imageObj->SetActive(true);
    OpenWithRibbon();
    SetLastUnlockTurn(m_turnId);
}

void TurnIcon::OpenWithRibbon() {
    m_available = true;
    m_ribbonImageObj->SetActive(true);
    m_starCountLabel->SetText(GetStarCountString(m_turnId));
}

void TurnIcon::SetAvailableVisual() {
    FadeInFromClear(m_currentImageObj, kLookFadeSeconds);
}

void TurnIcon::SetUnavailableVisual() {
    m_currentImageObj->SetActive(false);
    m_imageObj->SetActive(true);
}

void TurnIcon::StartUnlockAction(bool needTween) {
    if (needTween) {
        // The plain look stays beneath until the fade is done, so the icon never has a gap. The
        // callback holds that node and not the icon.
        FadeInFromClear(m_currentImageObj, kLookFadeSeconds).OnComplete([plain = m_imageObj] {
            plain->SetActive(false);
        });
    } else {
        m_currentImageObj->SetActive(true);
        m_imageObj->SetActive(false);
    }
}

void TurnIcon::OnPointerEnter() {
    if (IsMapInReach()) {
        SetHandCursor();
    }
}

void TurnIcon::OnPointerExit() {
    if (IsMapInReach()) {
        SetDefaultCursor();
    }
}

bool TurnIcon::IsBusy() const {
    // IsMapInReach has to come first, because CheckHasMovedAvatar uses the current map without
    // testing for null.
    return !IsMapInReach() || IsPointerOnInterface() || !CheckHasMovedAvatar() || m_isAnimationUnlockPlays;
}

void TurnIcon::OnPointerDown() {
    if (IsBusy()) {
        return;
    }
    PlaySound(kButtonClickSound);
    if (IsLockActive()) {
        m_animator->SetTrigger(ShowsStarLock() ? "star_lock_click" : "lock_click");
    } else {
        StartClickVisual();
    }
}

void TurnIcon::StartClickVisual() {
    // Both looks dip, since the plain one may lie under the other.
    Dip(m_currentImageObj);
    Dip(m_imageObj);
}

void TurnIcon::OnPointerUp(bool inside) {
    // A press held for 0.2 seconds is over the limit of 0.15 and ends here, before either flag
    // below is touched.
    if (IsBusy() || Globals.gMouseDownTime > kLongestTapSeconds || CurrentBoard()->m_hudOnFade) {
        return;
    }
    Globals.gWasMouseUpOnTurnIcon = true;
    // The exchange stands first so that the skip request is used up even when the pointer lifts
    // outside. Otherwise it would swallow a later tap.
    if (std::exchange(Globals.gNeedSkipClickOnTurnIcon, false) || !inside) {
        return;
    }
    SetDefaultCursor();
    if (m_available) {
        MapBoard::Current()->OpenChapter(m_turnId);
    } else {
        OnClosedChapterTapped();
    }
}

// With turn 6 the last available, a tap on 8 only brings a message. A tap on 6 offers the stars if
// some are missing, and otherwise sends the avatar.
void TurnIcon::OnClosedChapterTapped() {
    if (m_turnId == Globals.gLastTurnOnUpdate + 1) {
        StartMessage(kRoadEndsTextId);
    } else if (m_turnId > GetLastAvailableTurn()) {
        // A padlocked chapter passes 0 here, as only a star lock has missing stars.
        StartMessage(kStillClosedTextId, MissingStars());
    } else if (IsLockByStars()) {
        ShowUnlockThisLevel();
    } else {
        // It has all it asks for, and only waits for the avatar.
        Globals.gNeedMoveAvatarToNextTurn = true;
    }
}
