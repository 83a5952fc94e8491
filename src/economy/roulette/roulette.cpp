#include "economy/roulette/roulette.h"

#include "core/core.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double kFirstWait = 900;
constexpr double kWait = 86400;
constexpr Flag::Name kFirstWaitGiven = "first_launch_roulette";

}  // namespace

bool Roulette::CheckNeedInitInfo() {
    return Profile().IsFlagYes(Flag::kStaminaTutor);
}

/// The first wait is left to the map. Started here, it would be charged the time away, which comes next.
void Roulette::OnProfileLoaded() {
    if (CheckNeedInitInfo()) {
        TryLoadRouletteInfo();
    }
}

void Roulette::TryInitRouletteInfo() {
    if (!HasRecord() && CheckNeedInitInfo() && !TryLoadRouletteInfo()) {
        m_rouletteInfo = RouletteInfo{};
        SetTimeRoulette();
    }
}

bool Roulette::TryLoadRouletteInfo() {
    if (const std::string record = Profile().GetFlagByName(Flag::kActiveRoulette); !record.empty()) {
        m_rouletteInfo = RouletteInfo{.m_activTime = ParseSavedTime(record, "roulette")};
    }
    return HasRecord();
}

void Roulette::SaveActiveRouletteInfo() const {
    if (m_rouletteInfo) {
        Profile().SetFlagByName(Flag::kActiveRoulette, CommonFunctions::ToSavedNumber(m_rouletteInfo->m_activTime));
    }
}

void Roulette::SetTimeRoulette() {
    m_rouletteInfo.value().m_activTime = Profile().IsFlagYes(kFirstWaitGiven) ? kWait : kFirstWait;
    Profile().SetFlagYes(kFirstWaitGiven);
}

void Roulette::UpdateRouletteTime(double timeDelta) {
    if (m_rouletteInfo) {
        m_rouletteInfo->m_activTime = std::max(m_rouletteInfo->m_activTime - timeDelta, 0.0);
    }
}

double Roulette::GetTimeRoulette() const {
    return m_rouletteInfo ? m_rouletteInfo->m_activTime - m_timeChange.Uncounted() : 0;
}

void Roulette::ChangeTimeRoulette(double deltaTime, bool needTween, std::function<void()> action) {
    if (!m_rouletteInfo) {
        return;
    }
    const double change = std::max(deltaTime, -m_rouletteInfo->m_activTime);
    m_rouletteInfo->m_activTime += change;
    if (needTween) {
        m_timeChange.Start(change, std::move(action));
    }
    Profile().Save(true);
}

void Roulette::SettleSpin() {
    if (const std::optional<RewardInfo> prize = std::exchange(m_owedPrize, std::nullopt)) {
        SetTimeRoulette();
        CreditReward(*prize);
    }
}
