#pragma once

#include "core/app/counted_time_change.h"
#include "core/app/timed_feature.h"
#include "map/golem/golem_info.h"

#include <functional>
#include <optional>

/// The golem competitions. For two days the player may replay a handful of old levels; their stars unchain a golem,
/// whose defeat pays coins and hearts. The next competition comes an hour after the last one has ended.
///
/// A competition whose time is up stays until its dialog is closed, so that an advert can still revive it. The running
/// one is saved in the flag "active_golem", which is read only while there is none in memory.
class Golem final : public TimedFeature {
public:
    /// The running competition.
    std::optional<GolemInfo>& Info() { return m_golemInfo; }
    bool HasRecord() const override { return m_golemInfo.has_value(); }

    /// The wait for the next competition is over.
    bool CheckNeedInitInfo() const { return m_currentTimeForNewGolem <= 0; }
    /// When one is due and none runs, restores the saved competition or starts a new one, if the player has come far
    /// enough for any.
    void TryInitGolemInfo();
    /// Ends the competition, forgets its results, and starts the wait for the next.
    void ClearGolemInfo();

    /// The seconds left as the player sees them: without what is still being counted up. 0 without a competition.
    double GetTimeActivGolem() const;
    bool IsTimeOut() const { return GetTimeActivGolem() <= 0; }
    /// Adds time to the running competition. With `needTween` the shown time counts up to it, and then `action` runs,
    /// unless the scene has changed meanwhile.
    void ChangeTimeActivGolem(double deltaTime, bool needTween, std::function<void()> action);

    /// Makes the next level scene the running competition's boss fight.
    void StartBossFight();

    int m_lastPlayedLevelGolemNewStar = 0;  // stars that have yet to land on the dialog's lock
    /// These two last from the tap that starts a level until the map opens again.
    bool m_golemBossStarted = false;
    bool m_golemHandStarted = false;

private:
    void OnProfileLoading(const XmlElement& root) override;
    void OnProfileLoaded() override;
    void OnTimePassed(double seconds) override;
    void OnProfileSaving(XmlElement& root) override;

    bool TryLoadGolemInfo();
    void SetRandomAvalibleGolem(int lastAvalibleTurn);
    void ClearLevelResults() const;
    void SaveActiveGolemInfo() const;
    void UpdateGolemTime(double timeDelta);
    void UpdateTimeToGenerateGolem(double timeDelta);

    std::optional<GolemInfo> m_golemInfo;
    double m_currentTimeForNewGolem = 0;
    CountedTimeChange m_timeChange;
};

namespace CommonFunctions {

/// The stars of the running competition's levels; -1 when there is none.
int AllCountColecStarsGolem();
/// A competition runs, and each of its levels has a star.
bool CheckAllGolemHandComplite();

}  // namespace CommonFunctions
