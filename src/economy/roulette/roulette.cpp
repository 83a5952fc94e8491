/*
 * Keeps the wait for the free spin and the record of a running spin. The wait lives in
 * `m_rouletteInfo`, falls as time passes and is written to its flag when the profile is saved. A
 * spin goes through `StartSpin`, which stores the prize as text, and `SettleSpin`, which reads it
 * back, restarts the wait and pays.
 */
#include "economy/roulette/roulette.h"

#include "core/core.h"
#include "economy/roulette/roulette_dialog.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// In seconds: 15 minutes for the first wait, 24 hours for the later ones.
constexpr double kFirstWait = 900;
constexpr double kWait = 86400;
constexpr Flag::Name kFirstWaitGiven = "first_launch_roulette";
/// The prize of the spin that is running: its type and count, as "3 1".
constexpr Flag::Name kRunningSpin = "running_roulette_spin";

std::string SavedPrize(RewardInfo prize) {
    return Format("{0} {1}", static_cast<int>(prize.m_type), prize.m_count);
}

// "3 1" gives one of JOCKERS. "4 1", "3" and "3 x" give nothing. The count's range isn't checked
// here; `SettleSpin` compares the whole prize with the wheel.
std::optional<RewardInfo> ReadPrize(std::string_view saved) {
    const std::vector<std::string> words = engine::Words(saved);
    if (words.size() != 2) {
        return std::nullopt;
    }
    const std::optional<int> type = engine::ParseInt(words[0]);
    const std::optional<int> count = engine::ParseInt(words[1]);
    if (!type || !count || *type < 0 || *type > static_cast<int>(TypeReward::JOCKERS)) {
        return std::nullopt;
    }
    return RewardInfo{static_cast<TypeReward>(*type), *count};
}

}  // namespace

bool Roulette::CheckNeedInitInfo() {
    return Profile().IsFlagYes(Flag::kStaminaTutor);
}

/// The first wait is left to the map. Started here, it would be charged the time away, which comes next. A spin that
/// was cut short by a kill is paid here, and its wait is charged the time away: the spin came before it.
void Roulette::OnProfileLoaded() {
    if (CheckNeedInitInfo()) {
        TryLoadRouletteInfo();
        // Has to follow the load. `TryLoadRouletteInfo` replaces the record with the saved one, so
        // run second it would put the old wait back over the one started here.
        SettleSpin();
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

// Needs a record, or `value()` throws. The flag makes the short wait a one-time thing: 900 the
// first time, 86400 from then on.
void Roulette::SetTimeRoulette() {
    m_rouletteInfo.value().m_activTime = Profile().IsFlagYes(kFirstWaitGiven) ? kWait : kFirstWait;
    Profile().SetFlagYes(kFirstWaitGiven);
}

void Roulette::UpdateRouletteTime(double timeDelta) {
    if (m_rouletteInfo) {
        m_rouletteInfo->m_activTime = std::max(m_rouletteInfo->m_activTime - timeDelta, 0.0);
    }
}

// A change is applied to the wait at once, and only the display lags. When 3600 is cut by 600, the
// wait is 3000 while -600 is still uncounted, so this gives 3600 and comes down to 3000.
double Roulette::GetTimeRoulette() const {
    return m_rouletteInfo ? m_rouletteInfo->m_activTime - m_timeChange.Uncounted() : 0;
}

void Roulette::ChangeTimeRoulette(double deltaTime, bool needTween, std::function<void()> action) {
    if (!m_rouletteInfo) {
        return;
    }
    // The change is cut to what the wait can lose: -600 on a wait of 100 becomes -100. The display
    // must count this cut value, or it would pass below 0.
    const double change = std::max(deltaTime, -m_rouletteInfo->m_activTime);
    m_rouletteInfo->m_activTime += change;
    if (needTween) {
        m_timeChange.Start(change, std::move(action));
    }
    Profile().Save(true);
}

void Roulette::StartSpin(RewardInfo prize) {
    Profile().SetFlagByName(kRunningSpin, SavedPrize(prize));
}

void Roulette::SettleSpin() {
    const std::string saved = Profile().GetFlagByName(kRunningSpin);
    if (saved.empty()) {
        return;
    }
    // Cleared before anything is paid, so a second call finds no saved spin and returns.
    Profile().ClearFlag(kRunningSpin);
    if (!m_rouletteInfo) {
        m_rouletteInfo = RouletteInfo{};
    }
    // Comes before the prize is checked, so the wait starts again even when the saved text turns
    // out to be unusable.
    SetTimeRoulette();
    const std::optional<RewardInfo> prize = ReadPrize(saved);
    if (!myassert(prize.has_value(), "The saved spin has no prize")) {
        return;
    }
    const std::vector<RewardInfo> wheel = RouletteDialog::SectorPrizes();
    if (myassert(std::ranges::find(wheel, *prize) != wheel.end(),
                 Format("The saved spin's prize \"{0}\" is not on the wheel", saved))) {
        CreditReward(*prize);
    }
}
