#pragma once

#include "core/dialogs/dialog.h"
#include "economy/rewards/reward_info.h"

#include <vector>

class BaseBoard;
class RewardPlatform;
class RewardRouletteIcon;

/// What the adventure's chest holds. The only way out is to take it, which ends the adventure.
class RewardDialog final : public Dialog {
public:
    static void Open(BaseBoard& board);

    /// Shows one more reward: it grows in the middle of the dialog, and moves to the platform's first free place.
    void CreateReward(RewardInfo reward);

private:
    void Load(const Properties& properties) override;
    void Awake() override;

    void Init();
    void InitRewardIcon();
    Ref<RewardRouletteIcon> GetRewardByType(TypeReward type) const;
    void StartMoveReward(Ref<RewardRouletteIcon> reward);

    void TakeReward();
    void ApplyReward() const;

    Ref<Button> m_buttonTakeReward;
    Ref<Node> m_rewardIcons;  // has one of each type
    Ref<RewardPlatform> m_rewardPlatform;
    std::vector<RewardInfo> m_rewards;
};
