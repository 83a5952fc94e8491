#pragma once

#include "economy/rewards/reward_info.h"
#include "engine/prelude.h"

#include <deque>
#include <functional>
#include <vector>

/// A chest that opens, hands its rewards out one by one, and shuts again. Its animator has the clips "open" and
/// "close".
class RewardChest final : public Component {
public:
    using GiveReward = std::function<void(RewardInfo)>;

    /// Puts these in, after any that it holds.
    void Init(const std::vector<RewardInfo>& rewards);
    void Open();
    void Close();

    GiveReward OnGiveReward;

private:
    void GiveNextReward();

    Ref<Animator> m_anim;
    std::deque<RewardInfo> m_rewards;
};

/// A place where a reward can come to rest.
struct PositionReward {
    Ref<Node> m_position;
    bool m_avalible = true;
};

/// The places that a chest's rewards move to.
class RewardPlatform final : public Component {
public:
    /// Makes every place free.
    void Init();
    /// The first free one, or none. Good until the next `Init`.
    PositionReward* GetVacantPosition();

private:
    void Load(const Properties& properties) override;

    std::vector<Ref<Node>> m_positionsObj;
    std::vector<PositionReward> m_positions;
};
