/*
 * Runs a chest on timers and keeps the list of places for its rewards. `Init` must come before
 * `Open`, since it fetches the animator that `Open` needs. The chest doesn't know the platform:
 * whoever sets `OnGiveReward` decides where a reward goes.
 */
#include "economy/rewards/reward_chest.h"

#include "core/common/effect_functions.h"

#include <algorithm>

REGISTER_COMPONENT(RewardChest);
REGISTER_COMPONENT(RewardPlatform);

namespace {

constexpr float kRewardInterval = 0.5f;
constexpr float kCloseDelay = 0.3f;

}  // namespace

void RewardChest::Init(const std::vector<RewardInfo>& rewards) {
    m_rewards.insert(m_rewards.end(), rewards.begin(), rewards.end());
    m_anim = node()->Get<Animator>();
}

void RewardChest::Open() {
    if (m_anim) {
        m_anim->SetTrigger("open");
        After(CommonFunctions::GetAnimLength(m_anim, "open"), [this] { GiveNextReward(); });
    }
}

// Schedules itself until the queue is empty. With three rewards they go out 0, 0.5 and 1 second
// after the "open" clip ends, and the chest shuts at 1.3.
void RewardChest::GiveNextReward() {
    if (m_rewards.empty()) {
        return;
    }
    if (OnGiveReward) {
        OnGiveReward(m_rewards.front());
    }
    m_rewards.pop_front();
    if (m_rewards.empty()) {
        After(kCloseDelay, [this] { Close(); });
    } else {
        After(kRewardInterval, [this] { GiveNextReward(); });
    }
}

void RewardChest::Close() {
    if (m_anim) {
        m_anim->SetTrigger("close");
    }
}

void RewardPlatform::Load(const Properties& properties) {
    properties.Read("places", m_positionsObj);
}

void RewardPlatform::Init() {
    m_positions.clear();
    for (const Ref<Node>& place : m_positionsObj) {
        m_positions.push_back({place});
    }
}

// Doesn't reserve the place: the caller must clear `m_avalible`, or the next call returns the same
// one.
PositionReward* RewardPlatform::GetVacantPosition() {
    const auto vacant = std::ranges::find(m_positions, true, &PositionReward::m_avalible);
    return vacant == m_positions.end() ? nullptr : &*vacant;
}
