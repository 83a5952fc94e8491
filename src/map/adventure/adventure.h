#pragma once

#include "core/app/counted_time_change.h"
#include "core/app/timed_feature.h"
#include "map/adventure/adventure_info.h"

#include <functional>
#include <optional>

/// The adventure. For three days the player may replay ten old levels in order; their stars open a chest, and taking
/// what it holds ends the adventure. The next one comes an hour later.
///
/// An adventure whose time is up stays until its dialog is closed, so that an advert can still revive it. The running
/// one is saved in the flag "active_adventure", which is read only while there is none in memory.
class Adventure final : public TimedFeature {
public:
    std::optional<AdventureInfo>& Info() { return m_adventureInfo; }
    bool HasRecord() const override { return m_adventureInfo.has_value(); }

    /// The player has come far enough, and the wait for the next adventure is over.
    bool CheckNeedInitInfo() const;
    /// When one is due and none runs, restores the saved adventure or draws a new one.
    void TryInitAdventureInfo();
    /// Starts the wait for the next adventure. On the map it also ends the running one, and forgets its results.
    void ClearAdventureInfo();

    /// The seconds left as the player sees them: without what is still being counted up. 0 without an adventure.
    double GetTimeActivAdventure() const;
    bool IsTimeOut() const { return GetTimeActivAdventure() <= 0; }
    /// Adds time to the running adventure. With `needTween` the shown time counts up to it, and then `action` runs.
    void ChangeTimeActivAdventure(double deltaTime, bool needTween, std::function<void()> action);

    /// The stars won in it during the adventure. With one or more it is passed.
    static int ResultOf(AdventureInfoLevel level);
    /// An adventure runs, and each of its levels is passed.
    bool CheckAllLevelAvavilble() const;
    /// -1 without an adventure.
    int GetCountCollectedStarsAdventure() const;
    /// The first level gives itself; one that isn't in the adventure gives none.
    std::optional<AdventureInfoLevel> GetPreviousLevel(AdventureInfoLevel curentLevel) const;
    /// The first that isn't passed, or the very first when all are.
    std::optional<AdventureInfoLevel> GetLastAvalibleLevel() const;

    int m_lastPlayedLevelAdventureNewStar = 0;  // stars that have yet to land on the chest
    bool m_adventureLevelStarted = false;       // from the tap that starts a level until the map opens again

private:
    void OnProfileLoading(const XmlElement& root) override;
    void OnProfileLoaded() override;
    void OnTimePassed(double seconds) override;
    void OnProfileSaving(XmlElement& root) override;

    bool TryLoadAdventureInfo();
    void SaveActiveAdventeInfo() const;
    void ClearLevelResults() const;
    void UpdateAdventureTime(double timeDelta);
    void UpdateTimeToGenerateAdventure(double timeDelta);

    std::optional<AdventureInfo> m_adventureInfo;
    double m_currentTimeForNewAdventure = 0;
    CountedTimeChange m_timeChange;
};
