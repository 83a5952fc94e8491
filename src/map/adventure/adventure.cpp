/*
 * Runs the cycle of the timed adventure: a wait counts down, levels are drawn, the time left runs
 * out, and clearing starts the wait again. On loading, the wait must be read before the record,
 * because the record is only looked at once the wait is zero. Passing time reaches both counters
 * through `OnTimePassed`. The record lives in memory and goes back into the profile in
 * `OnProfileSaving`, while the stars of its levels stay in the profile and are read afresh by each
 * progress method.
 */
#include "map/adventure/adventure.h"

#include "core/core.h"
#include "core/profile/saved_attributes.h"
#include "map/adventure/adventure_draw.h"
#include "map/feature_icon.h"
#include "map/map_board.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kFirstTurnWithAdventures = 26;
constexpr double kDuration = 259200;
constexpr double kTimeToGenerate = 3600;
constexpr std::string_view kWaitAttribute = "adventure_time_to_generate";

bool IsPassed(AdventureInfoLevel level) {
    return Adventure::ResultOf(level) > 0;
}

}  // namespace

// The profile

void Adventure::OnProfileLoading(const XmlElement& root) {
    SavedAttributes(root).Read(kWaitAttribute, m_currentTimeForNewAdventure);
}

/// A new adventure is left to the map. Started here, it would be charged the time away, which comes next.
void Adventure::OnProfileLoaded() {
    if (CheckNeedInitInfo()) {
        TryLoadAdventureInfo();
    }
}

void Adventure::OnProfileSaving(XmlElement& root) {
    root.Set(kWaitAttribute, CommonFunctions::ToSavedNumber(m_currentTimeForNewAdventure));
    SaveActiveAdventeInfo();
}

bool Adventure::TryLoadAdventureInfo() {
    if (const std::string record = Profile().GetFlagByName(Flag::kActiveAdventure); !record.empty()) {
        m_adventureInfo = FromAdventureRecord(record);
        if (!m_adventureInfo) {
            // A record that was refused is erased at once, so later calls find an empty flag and a
            // new adventure can be drawn in its place.
            Profile().ClearFlag(Flag::kActiveAdventure);
        }
    }
    return HasRecord();
}

void Adventure::SaveActiveAdventeInfo() const {
    // Without an adventure the flag is left as it is, because a saved record may not have been
    // read yet. Removing it is up to `ClearAdventureInfo`.
    if (m_adventureInfo) {
        Profile().SetFlagByName(Flag::kActiveAdventure, ToAdventureRecord(*m_adventureInfo));
    }
}

// Beginning and end

bool Adventure::CheckNeedInitInfo() const {
    return m_currentTimeForNewAdventure <= 0 && CommonFunctions::GetLastAvailableTurn() >= kFirstTurnWithAdventures;
}

void Adventure::TryInitAdventureInfo() {
    // The order matters. `TryLoadAdventureInfo` replaces what is in memory with the saved copy, so
    // it runs last, when no adventure is running and one is due.
    if (HasRecord() || !CheckNeedInitInfo() || TryLoadAdventureInfo()) {
        return;
    }
    // An empty draw changes nothing. The wait stays at zero, so the next call simply tries again.
    if (std::vector<AdventureInfoLevel> levels = GetRandomLevelsForAdventure(); !levels.empty()) {
        m_adventureInfo = AdventureInfo{.m_activTime = kDuration, .levels = std::move(levels)};
        ClearLevelResults();  // a record that couldn't be read has left its own behind
        Profile().Save(true);
    }
}

void Adventure::ClearAdventureInfo() {
    m_currentTimeForNewAdventure = kTimeToGenerate;
    if (!m_adventureInfo || !MapBoard::Current()) {
        return;
    }
    if (m_icon) {
        m_icon->Get<FeatureIcon>()->DestroyIcon();
    }
    Profile().ClearFlag(Flag::kActiveAdventure);
    // This has to come before the reset, since it takes the levels from the record.
    ClearLevelResults();
    m_adventureInfo.reset();
    m_timeChange.Cancel();
}

void Adventure::ClearLevelResults() const {
    for (const AdventureInfoLevel level : m_adventureInfo->levels) {
        // Turn 30, hand 2 gives "lr_30_2_adventure".
        Profile().ClearFlag(Format("lr_{0}_{1}_adventure", level.m_turn, level.m_hand));
    }
}

// Time

void Adventure::OnTimePassed(double seconds) {
    // The running adventure is charged first, so one that begins because the wait ends in the next
    // call doesn't pay for these seconds.
    UpdateAdventureTime(seconds);
    UpdateTimeToGenerateAdventure(seconds);
}

void Adventure::UpdateAdventureTime(double timeDelta) {
    if (m_adventureInfo) {
        m_adventureInfo->m_activTime = std::max(m_adventureInfo->m_activTime - timeDelta, 0.0);
    }
}

void Adventure::UpdateTimeToGenerateAdventure(double timeDelta) {
    if (m_currentTimeForNewAdventure <= 0) {
        return;
    }
    // The map is told only on the update that reaches zero: with 10 seconds left and 15 passed,
    // the wait becomes 0 and the map is asked for an icon. After that the early return above ends
    // each call.
    m_currentTimeForNewAdventure = std::max(m_currentTimeForNewAdventure - timeDelta, 0.0);
    if (const Ref<MapBoard> map = MapBoard::Current(); map && m_currentTimeForNewAdventure <= 0) {
        map->CheckNeedCreateAdventureIcon();
    }
}

double Adventure::GetTimeActivAdventure() const {
    // With 700 seconds in the record, of which 400 are still being counted up, the player sees
    // 300. `IsTimeOut` goes by this shown time too.
    return m_adventureInfo ? std::max(m_adventureInfo->m_activTime - m_timeChange.Uncounted(), 0.0) : 0;
}

void Adventure::ChangeTimeActivAdventure(double deltaTime, bool needTween, std::function<void()> action) {
    if (!m_adventureInfo) {
        return;
    }
    // The record gets the whole amount at once, so a save made during the count-up already holds
    // it. Without `needTween` the `action` is dropped and not called.
    m_adventureInfo->m_activTime += deltaTime;
    if (needTween) {
        m_timeChange.Start(deltaTime, std::move(action));
    }
    Profile().Save(true);
}

// Progress

int Adventure::ResultOf(AdventureInfoLevel level) {
    return Profile().GetLevelResult(level.m_turn, level.m_hand, false, true);
}

bool Adventure::CheckAllLevelAvavilble() const {
    return m_adventureInfo && std::ranges::all_of(m_adventureInfo->levels, IsPassed);
}

int Adventure::GetCountCollectedStarsAdventure() const {
    if (!m_adventureInfo) {
        return -1;
    }
    int stars = 0;
    for (const AdventureInfoLevel level : m_adventureInfo->levels) {
        stars += ResultOf(level);
    }
    return stars;
}

std::optional<AdventureInfoLevel> Adventure::GetPreviousLevel(AdventureInfoLevel curentLevel) const {
    if (!m_adventureInfo) {
        return std::nullopt;
    }
    const std::vector<AdventureInfoLevel>& levels = m_adventureInfo->levels;
    const auto found = std::ranges::find(levels, curentLevel);
    if (found == levels.end()) {
        return std::nullopt;
    }
    return found == levels.begin() ? *found : *(found - 1);
}

std::optional<AdventureInfoLevel> Adventure::GetLastAvalibleLevel() const {
    if (!m_adventureInfo) {
        return std::nullopt;
    }
    const std::vector<AdventureInfoLevel>& levels = m_adventureInfo->levels;
    const auto next = std::ranges::find_if_not(levels, IsPassed);
    return next == levels.end() ? levels.front() : *next;
}
