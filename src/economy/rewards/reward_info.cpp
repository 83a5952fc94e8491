/*
 * Routes a reward to the profile counter of its type; a value outside the four types matches no
 * case and credits nothing, so a new type needs a case here.
 */
#include "economy/rewards/reward_info.h"

#include "core/core.h"

void CreditReward(RewardInfo reward) {
    switch (reward.m_type) {
    case TypeReward::COINS:
        Profile().ChangeCoinsCount(reward.m_count, true);
        break;
    case TypeReward::HEARDS:
        Profile().IncHeartsCount(reward.m_count, true);
        break;
    case TypeReward::BOUTTLES:
        Profile().ChangeStaminaCount(static_cast<float>(reward.m_count), true, true);
        break;
    case TypeReward::JOCKERS:
        Profile().ChangeWildCardCount(reward.m_count);
        break;
    }
}
