#pragma once

enum class TypeReward {
    COINS,
    HEARDS,    // hearts
    BOUTTLES,  // stamina
    JOCKERS,   // wild cards
};

/// Something that the roulette or the adventure's chest pays.
struct RewardInfo {
    TypeReward m_type = TypeReward::COINS;
    int m_count = 0;

    bool operator==(const RewardInfo&) const = default;
};

/// Adds it to the profile and the top bar. Hearts and stamina go past their caps.
void CreditReward(RewardInfo reward);
