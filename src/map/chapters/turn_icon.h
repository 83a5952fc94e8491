#pragma once

#include "engine/prelude.h"

/// One chapter on the map. Its turn is the number in its node's name.
///
/// It takes one of four looks when the map opens: passed, current, padlocked or star-locked. Which of its parts are
/// shown is all the state it has. A short press opens the chapter's level selection, or tells why it is closed.
class TurnIcon final : public Component {
public:
    /// What a chapter says that is on the map already, but not yet in this release.
    static constexpr int kRoadEndsTextId = 18;

    void Init();

    int ID() const { return m_turnId; }
    bool Available() const { return m_available; }
    bool IsCurrent() const { return m_currentImageObj->IsActive(); }
    bool IsIconInScreenBounds() const;

    // Locks

    bool IsLockActive() const { return m_lockImageObj->IsActive() || ShowsStarLock(); }
    bool ShowsStarLock() const { return m_lockStarImageObj->IsActive(); }
    /// What the star lock still wants, bought stars counted; 0 when none is shown or it has enough.
    int MissingStars() const;
    bool IsLockByStars() const { return MissingStars() > 0; }
    /// The number on the star lock.
    int NeededCountStarsForUnlock() const { return m_neededCountStars; }
    void SetNeededCountStar(int value);
    void ShowNeededCountStar();
    /// Offers the missing stars for coins.
    void ShowUnlockThisLevel();
    /// Plays the lock's opening, and then opens the level selection.
    void UnlockLocker();
    bool IsAnimationUnlockPlays() const { return m_isAnimationUnlockPlays; }
    /// Opens the chapter at once.
    void UnlockTurn();

    // The current chapter's look

    void SetAvailableVisual();
    void SetUnavailableVisual();
    /// Shows it in place of the plain look.
    void StartUnlockAction(bool needTween);

private:
    void Load(const Properties& properties) override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp(bool inside) override;

    void InitTurnId();
    void InitTurnIdLabel();
    void InitIconImage();
    bool IsJustOpen() const;
    void OpenWithRibbon();
    void FinishUnlock();

    bool IsBusy() const;
    void StartClickVisual();
    void OnClosedChapterTapped();

    int m_turnId = -1;
    bool m_available = false;
    bool m_isAnimationUnlockPlays = false;
    int m_neededCountStars = 0;

    Ref<Node> m_currentImageObj;
    Ref<Node> m_imageObj;
    Ref<Node> m_ribbonImageObj;
    Ref<Node> m_lockImageObj;
    Ref<Node> m_lockStarImageObj;
    Ref<Text> m_turnIdLabel;
    Ref<Text> m_starCountLabel;
    Ref<Text> m_neededCountStarsObj;
    Ref<Text> m_roughCountLabel;  // fills the plate of a star lock that doesn't show its count
    Sprite m_imageObjectAllStars;
    Ref<Animator> m_animator;
};
