#pragma once

#include "core/dialogs/dialog.h"

class AdventureChest;
class BaseBoard;

/// The running adventure: a chart with a trail of ten levels that leads to the chest. It builds everything from the
/// record each time it opens, and can't be closed while new stars are appearing or the chest is unlocking.
///
/// Closing it after the adventure's time has run out ends the adventure.
class AdventureDialog final : public Dialog, public IUpdateDialog {
public:
    /// An adventure must be running.
    static void Open(BaseBoard& board);

    /// Shows whether the time is up.
    void UpdateDialog() override { InitHeader(); }
    /// Takes a fresh copy of a new star from a level's button, and flies it to the chest.
    void StartFlyStarAdventure(Ref<Node> star);
    void CloseDialog();

private:
    void Load(const Properties& properties) override;
    void Awake() override;
    void OnDestroy() override;

    void Init();
    void InitHeader();
    void InitBackGround();
    void InitLevelsObj();
    void InitChest();
    void InitButtons();
    void UpdateNeedCountStarsUnlockChest();

    Ref<Button> m_buttonClose;
    Ref<Image> m_backgroundObj;
    Ref<Node> m_levels;
    Ref<Node> m_curentLevelsObj;
    Ref<AdventureChest> m_chest;
};
