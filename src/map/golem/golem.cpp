/*
 * Keeps at most one competition in memory and moves it between two states: a wait that counts down
 * to 0, and a running competition with its own seconds. Passing time feeds both. Once the wait is
 * over, TryInitGolemInfo restores the saved record or draws a new competition, and ClearGolemInfo
 * brings the wait back. The wait is saved as a profile attribute and the competition as a flag,
 * while each level's result has a flag of its own that must be cleared along with them.
 */
#include "map/golem/golem.h"

#include "core/common/lots.h"
#include "core/core.h"
#include "core/profile/saved_attributes.h"
#include "map/feature_icon.h"
#include "map/map_board.h"

#include <algorithm>
#include <utility>

namespace {

// Both spans are in seconds: 48 hours of 3600 make 172800.
constexpr double kDuration = 172800;
constexpr double kTimeForNewGolem = 3600;
constexpr std::string_view kWaitAttribute = "golem_time_to_generate";

int GolemResult(GolemLevelInfo level) {
    return Profile().GetLevelResult(level.m_turn, level.m_hand, true);
}

std::vector<GolemInfo> GetAvalibleGolems(int lastAvalibleTurn) {
    std::vector<GolemInfo> golems = ParseGolemsInfo();
    // A competition stays only if its range ends before the player's last turn. With a last turn
    // of 10, a range maximum of 9 is kept and one of 10 is dropped.
    std::erase_if(golems, [=](const GolemInfo& info) { return info.m_turnsRangeMax >= lastAvalibleTurn; });
    return golems;
}

}  // namespace

// The profile

void Golem::OnProfileLoading(const XmlElement& root) {
    SavedAttributes(root).Read(kWaitAttribute, m_currentTimeForNewGolem);
}

/// A new competition is left to the map. Started here, it would be charged the time away, which comes next.
void Golem::OnProfileLoaded() {
    if (CheckNeedInitInfo()) {
        TryLoadGolemInfo();
    }
}

void Golem::OnProfileSaving(XmlElement& root) {
    root.Set(kWaitAttribute, CommonFunctions::ToSavedNumber(m_currentTimeForNewGolem));
    // Without a competition in memory this leaves the flag alone, so a saved record that hasn't
    // been read yet survives the save.
    SaveActiveGolemInfo();
}

bool Golem::TryLoadGolemInfo() {
    if (const std::string record = Profile().GetFlagByName(Flag::kActiveGolem); !record.empty()) {
        m_golemInfo = FromGolemRecord(record);
        if (!m_golemInfo) {
            // A refused record is dropped, or each later attempt would read it again.
            Profile().ClearFlag(Flag::kActiveGolem);
        }
    }
    return HasRecord();
}

void Golem::SaveActiveGolemInfo() const {
    if (m_golemInfo) {
        Profile().SetFlagByName(Flag::kActiveGolem, ToGolemRecord(*m_golemInfo));
    }
}

// Beginning and end

void Golem::TryInitGolemInfo() {
    // The order matters: loading has side effects, so it comes last, and a random draw follows
    // only when it yields nothing.
    if (!HasRecord() && CheckNeedInitInfo() && !TryLoadGolemInfo()) {
        SetRandomAvalibleGolem(CommonFunctions::GetLastAvailableTurn());
    }
}

void Golem::SetRandomAvalibleGolem(int lastAvalibleTurn) {
    const std::vector<GolemInfo> golems = GetAvalibleGolems(lastAvalibleTurn);
    if (golems.empty()) {
        // The wait stays at 0, so the next call tries again, perhaps with a further turn reached.
        return;
    }
    GolemInfo& info = m_golemInfo.emplace(AnyOf(golems, Globals.gRand));
    info.m_activeGolemTime = kDuration;
    info.m_randomTurnAndHand = GetRandomTurnAndHand(info.m_turnsRangeMin, info.m_turnsRangeMax, info.m_turnCount);
    ClearLevelResults();  // a record that couldn't be read has left its own behind
    Profile().Save(true);
}

/// The table's rules ask for a turn and a hand also in a fight. It borrows those of the competition's last level, since
/// after a launch the choice would be the game's very first, with all its guidance.
void Golem::StartBossFight() {
    m_golemBossStarted = true;
    // The levels are sorted, so the last one is the furthest on the map. Without a competition
    // `value()` throws.
    if (const std::vector<GolemLevelInfo>& levels = m_golemInfo.value().m_randomTurnAndHand; !levels.empty()) {
        Globals.gClickedTurnId = levels.back().m_turn;
        Globals.gClickedHandId = levels.back().m_hand;
    }
}

void Golem::ClearGolemInfo() {
    if (!m_golemInfo) {
        return;
    }
    m_currentTimeForNewGolem = kTimeForNewGolem;
    if (m_icon) {
        m_icon->Get<FeatureIcon>()->DestroyIcon();
    }
    Profile().ClearFlag(Flag::kActiveGolem);
    // Has to come before the reset, since the flag names are built from the record's levels: turn
    // 3, hand 2 gives "lr_3_2_golem".
    ClearLevelResults();
    m_golemInfo.reset();
    m_lastPlayedLevelGolemNewStar = 0;
    m_timeChange.Cancel();
}

void Golem::ClearLevelResults() const {
    for (const GolemLevelInfo level : m_golemInfo->m_randomTurnAndHand) {
        Profile().ClearFlag(Format("lr_{0}_{1}_golem", level.m_turn, level.m_hand));
    }
}

// Time

void Golem::OnTimePassed(double seconds) {
    // The running competition is charged first. One that starts during the second call is thus not
    // charged for seconds before its birth.
    UpdateGolemTime(seconds);
    UpdateTimeToGenerateGolem(seconds);
}

void Golem::UpdateGolemTime(double timeDelta) {
    if (!m_golemInfo) {
        return;
    }
    double& left = m_golemInfo->m_activeGolemTime;
    left -= timeDelta;
    // During a level or the fight the time may fall below 0: 100 left minus 250 gives -150. The
    // first update after both marks are down lifts it to 0.
    if (!m_golemBossStarted && !m_golemHandStarted) {
        left = std::max(left, 0.0);
    }
}

void Golem::UpdateTimeToGenerateGolem(double timeDelta) {
    if (CheckNeedInitInfo()) {
        // Leaving here once the wait is over means the map is told only on the update that reaches
        // 0.
        return;
    }
    m_currentTimeForNewGolem = std::max(m_currentTimeForNewGolem - timeDelta, 0.0);
    if (const Ref<MapBoard> map = MapBoard::Current(); map && CheckNeedInitInfo()) {
        map->CheckNeedCreateGolemIcon();
    }
}

double Golem::GetTimeActivGolem() const {
    // With 4000 seconds in the record and 3600 of them still uncounted, the player sees 400.
    return m_golemInfo ? std::max(m_golemInfo->m_activeGolemTime - m_timeChange.Uncounted(), 0.0) : 0;
}

void Golem::ChangeTimeActivGolem(double deltaTime, bool needTween, std::function<void()> action) {
    if (!m_golemInfo) {
        return;
    }
    // The record gets the whole amount at once; only the shown time lags behind.
    m_golemInfo->m_activeGolemTime += deltaTime;
    if (needTween) {
        m_timeChange.Start(deltaTime, std::move(action));
    }
    Profile().Save(true);
}

// Progress

int CommonFunctions::AllCountColecStarsGolem() {
    const std::optional<GolemInfo>& info = App().m_golem->Info();
    if (!info) {
        return -1;
    }
    int stars = 0;
    for (const GolemLevelInfo level : info->m_randomTurnAndHand) {
        stars += GolemResult(level);
    }
    return stars;
}

bool CommonFunctions::CheckAllGolemHandComplite() {
    const std::optional<GolemInfo>& info = App().m_golem->Info();
    // With no levels at all this is true, as `all_of` is for an empty list.
    return info &&
           std::ranges::all_of(info->m_randomTurnAndHand, [](GolemLevelInfo level) { return GolemResult(level) > 0; });
}
