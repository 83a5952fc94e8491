#pragma once

#include "core/dialogs/dialog.h"
#include "economy/rewards/reward_info.h"

#include <vector>

class BaseBoard;
class SectorRoulette;

/// The prize wheel and its button. Sector i stands under the pointer when the wheel is turned by 45 x i degrees, and
/// each has the same chance. While the wheel turns, the dialog can't be closed.
class RouletteDialog final : public Dialog, public IUpdateDialog {
public:
    static constexpr int kFreeTextId = 25;

    static void Open(BaseBoard& board);
    /// What the sectors pay, in the wheel's order, as the template has them. No wheel need be open.
    static std::vector<RewardInfo> SectorPrizes();

    /// Shows whether the spin is free. An advert is on offer only while it isn't.
    void UpdateDialog() override;

private:
    void Load(const Properties& properties) override;
    void Awake() override;

    void Init();
    std::vector<Ref<SectorRoulette>> Sectors() const;
    void InitSectors();
    void CheckNeedShowAdvertisingPanel();
    void ChangePriceRotation();
    void CloseDialog();

    void StartActionRotation();
    bool TryPayForSpin();
    void GenerateRandomSector();
    float GetNeedAngleFromSector() const;
    void RotationWheel();
    void TickPointer();
    void GiveReward();

    Ref<Button> m_buttonClose;
    Ref<Button> m_buttonStartRotation;
    Ref<Node> m_coinIcon;
    Ref<Node> m_wheelRoot;
    Ref<Animator> m_pointer;
    std::vector<Ref<SectorRoulette>> m_sectors;

    Ref<SectorRoulette> m_randomSector;  // of the last spin
    bool isRotation = false;
    long m_sectorsPassed = 0;
    Tween m_tickPause;
};
