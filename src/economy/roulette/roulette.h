#pragma once

#include "core/app/counted_time_change.h"
#include "core/app/timed_feature.h"
#include "economy/rewards/reward_info.h"

#include <functional>
#include <optional>

struct RouletteInfo {
    int m_price = 30;        // of a spin while the wait runs
    double m_activTime = 0;  // seconds until the free spin
};

/// The prize wheel. It is offered once the player has met stamina, and stays for good. A spin is free when the wait has
/// run out, and costs coins before that; either kind starts the wait again.
///
/// The wait is saved in the flag "active_roulette", which is read only while there is no record in memory. The prize of
/// a running spin goes into the profile together with the spin's price, and comes out of it in the same step as it is
/// paid. So however a run ends, the player has either the spin and its prize, once, or their coins and no spin.
class Roulette final : public TimedFeature {
public:
    const std::optional<RouletteInfo>& Info() const { return m_rouletteInfo; }
    bool HasRecord() const override { return m_rouletteInfo.has_value(); }

    /// When the wheel is on offer and has no record yet, restores the saved wait or starts the first.
    void TryInitRouletteInfo();

    /// The wait as the player sees it: with what is still being counted off. 0 without a record.
    double GetTimeRoulette() const;
    bool IsFreeSpinDue() const { return GetTimeRoulette() <= 0; }
    /// Changes the wait, but not below 0. With `needTween` the shown wait counts there, and then `action` runs.
    void ChangeTimeRoulette(double deltaTime, bool needTween, std::function<void()> action);

    /// Call it in the step that takes the price, before the profile can be written.
    void StartSpin(RewardInfo prize);
    /// Pays the running spin and starts the wait again, unless that has been done: when the wheel stops, when the
    /// player leaves, or at the next start when the game was killed. A saved prize that no sector has pays nothing.
    void SettleSpin();

private:
    void OnProfileLoaded() override;
    void OnTimePassed(double seconds) override { UpdateRouletteTime(seconds); }
    void OnPlayerLeaving() override { SettleSpin(); }
    void OnProfileSaving(XmlElement& /*root*/) override { SaveActiveRouletteInfo(); }

    static bool CheckNeedInitInfo();
    bool TryLoadRouletteInfo();
    void SaveActiveRouletteInfo() const;
    void SetTimeRoulette();
    void UpdateRouletteTime(double timeDelta);

    std::optional<RouletteInfo> m_rouletteInfo;
    CountedTimeChange m_timeChange;
};
