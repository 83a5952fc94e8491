#pragma once

#include "economy/rewards/reward_info.h"
#include "engine/prelude.h"

/// The picture of a reward with its count on a plate, on the wheel or in the reward dialog.
class RewardRouletteIcon final : public Component {
public:
    /// Hides the count. With 0 it keeps the one that its template gives.
    void Init(int count);
    /// With `needTween` the plate fades in and the count rolls up.
    void ShowCount(bool needTween);

    RewardInfo Reward() const { return {m_type, m_countReward}; }

private:
    void Load(const Properties& properties) override;

    TypeReward m_type = TypeReward::COINS;
    int m_countReward = 0;
    Ref<Text> m_labelCount;
    Ref<Node> m_countBack;
};
