#pragma once

#include "core/dialogs/dialog_types.h"

#include <functional>
#include <optional>

enum class TypeRewardForAdvertising { COINS, TIME };

/// The countdown that a `TIME` reward changes.
enum class WoseTime { DEFAULT, GOLEM, ADWENTURE, ROULETE };

/// What watching an advert earns.
struct RewardForAdvertisingInfo {
    TypeRewardForAdvertising m_type = TypeRewardForAdvertising::COINS;
    int m_count = 0;  // coins, or hours; negative hours shorten a wait
    WoseTime m_woseTime = WoseTime::DEFAULT;
};

/// None for a dialog that offers no advert.
std::optional<RewardForAdvertisingInfo> AdvertRewardOf(DialogTypes dialog);

/// That countdown as the player sees it, in seconds; 0 when its feature has no record.
double ShownTimeOf(WoseTime countdown);
/// Changes it, and runs `onCounted` when the screen has caught up. Nothing when its feature has no record.
void ChangeTimeOf(WoseTime countdown, double seconds, std::function<void()> onCounted);
