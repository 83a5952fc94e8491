#pragma once

#include "core/board/base_board.h"
#include "core/dialogs/dialog.h"

#include <vector>

class GolemLocIcon;

/// The running competition: its levels on an arc round the chained golem, a lock that counts the stars still needed,
/// and the reward. When the last star lands the lock opens, the chains fall, and the golem can be fought.
///
/// Closing it after the competition's time has run out ends the competition.
class SelectGolemLevelDialog final : public Dialog, public IUpdateDialog {
public:
    /// Opens nothing when no competition runs.
    static void Open(BaseBoard& board, DialogOptions options);

    /// Shows the reward, or that the time is up.
    void UpdateDialog() override;
    /// Takes a fresh copy of a new star from a level's icon, and flies it to the lock while that is shut.
    void StartFlyStarGolem(Ref<Node> star);
    /// Lowers the number on the lock by one, until the next star that lands has it counted anew.
    void ChangeLabelContStarsUnlock();
    void CloseDialog();

private:
    void Load(const Properties& properties) override;
    void Awake() override;
    void OnDestroy() override;

    void Init();
    void InitHandIcons();
    void InitBossPicture();
    void InitLock();
    void InitButtons();

    void SetCountStarsUnlock();
    void OpenLock();
    void RemoveNextChain();
    void ActivateBossPicture();

    Ref<Node> m_frame;
    Ref<Button> m_closeButton;
    Ref<Text> m_needUnlockStars;
    Ref<Text> m_heals;  // the reward
    std::vector<Ref<Node>> m_chains;
    Ref<Node> m_locDummyIcon;
    Ref<GolemLocIcon> m_iconGolem;
    Ref<Animator> m_lock;
    bool m_golemLock = true;
};
