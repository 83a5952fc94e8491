/*
 * Works out the player's progress afresh on each call, from the level results in the profile and
 * the settings in `Globals`. The star sums and the last available turn feed the lock checks, and
 * the companion queries find a companion by the level at which it arrives or improves. Two
 * functions also write: `SetLastUnlockTurn` and `GetCompanionsSettingsByLvlUp`.
 */
#include "map/progress_queries.h"

#include "core/core.h"
#include "core/expected_assertions.h"

#include <vector>

namespace CommonFunctions {
namespace {

constexpr int kStarsPerHand = 3;

int MaxStarsInTurn(int turnId) {
    // Turn 5 has 4 hands, which makes 12 stars.
    return kStarsPerHand * GetHandCountInTurn(turnId);
}

}  // namespace

bool IsAllHandCompleteInTurn(int turnId) {
    return Profile().GetLevelResult(turnId, GetHandCountInTurn(turnId)) > 0;
}

int GetLastAvailableTurn() {
    int turn = 1;
    while (turn < Globals.gLastTurnOnUpdate && IsAllHandCompleteInTurn(turn)) {
        ++turn;
    }
    return turn;
}

int GetLastAvailableHandInTurn(int turnId) {
    for (int hand = 1; hand <= GetHandCountInTurn(turnId); ++hand) {
        if (Profile().GetLevelResult(turnId, hand) == 0) {
            return hand;
        }
    }
    myassert(false, ExpectedAssertion::AllHandsPassed);
    return GetHandCountInTurn(turnId);
}

int GetCollectedStarsInTurn(int turnId) {
    int stars = 0;
    for (int hand = 1; hand <= GetHandCountInTurn(turnId); ++hand) {
        stars += Profile().GetLevelResult(turnId, hand);
    }
    return stars;
}

bool CheckCollectedAllStars(int turnId) {
    return GetCollectedStarsInTurn(turnId) >= MaxStarsInTurn(turnId);
}

std::string GetStarCountString(int turnId) {
    return Format("{0}/{1}", GetCollectedStarsInTurn(turnId), MaxStarsInTurn(turnId));
}

int GetCountStarsToUnlock(int turnId) {
    const int* stars = Globals.gLocksSettings.Find(turnId);
    return stars ? *stars : 0;
}

bool IsNeedLockByStars(int turnId) {
    if (!Globals.gLocksSettings.contains(turnId) || GetLastUnlockTurn() >= turnId) {
        return false;
    }
    const int lastTurn = GetLastAvailableTurn();
    // A turn still ahead shows its lock, however many stars the player has.
    if (lastTurn < turnId) {
        return true;
    }
    // Being past the turn, or holding a star in it, settles that it is open, whatever the total
    // says.
    if (lastTurn > turnId || GetCollectedStarsInTurn(turnId) > 0) {
        return false;
    }
    const int justWon = Globals.gLastPlayedLevelInfo ? Globals.gLastPlayedLevelInfo->m_newStarsCount : 0;
    // With 20 stars, 3 of them just won, and a lock of 18, 17 is too few and the lock still shows.
    // The turn in `gLastTurnStar` shows it whatever the count.
    return Profile().GetStarsCount() - justWon < GetCountStarsToUnlock(turnId) || turnId == Globals.gLastTurnStar;
}

int GetFirstActiveLock() {
    constexpr int kNoLock = 10000;
    const int lastTurn = GetLastAvailableTurn();
    for (const auto& [turn, stars] : Globals.gLocksSettings) {
        // The first match is returned, so the result is the nearest lock only as long as the
        // settings are walked in ascending turn order.
        if (turn >= lastTurn && stars > Profile().GetStarsCount()) {
            return turn;
        }
    }
    return kNoLock;
}

int GetLastUnlockTurn() {
    return Profile().GetIntFlagByName(Flag::kLastUnlockTurn);
}

void SetLastUnlockTurn(int value) {
    Profile().SetIntFlag(Flag::kLastUnlockTurn, value);
}

float GetStarSeriesProcent(int starId) {
    // Any id but 1 picks the second list here. The check below then turns away ids other than 2,
    // and an empty list, which the clamp could not handle.
    const std::vector<int>& percents = starId == 1 ? Globals.gStar1Coeff : Globals.gStar2Coeff;
    if (!myassert((starId == 1 || starId == 2) && !percents.empty())) {
        return 0;
    }
    // Levels beyond the list use its last entry: with 5 entries, level 9 reads index 4. An entry
    // of 40 gives 0.4.
    const int index = Clamp(Profile().GetLevelUp(), 0, static_cast<int>(percents.size()) - 1);
    return static_cast<float>(percents[index]) / 100;
}

int GetStarsCountByLvlUp(int lvlUp) {
    const auto stars = Globals.gStarsByLevelUp.find(lvlUp);
    return stars == Globals.gStarsByLevelUp.end() ? 0 : stars->second;
}

int GetMaxStaminaByLvlUp(int lvlUp) {
    const auto& caps = Globals.gStaminaByLevelUp;
    if (myassert(caps.contains(lvlUp))) {
        return caps.at(lvlUp);
    }
    return caps.empty() ? 0 : caps.rbegin()->second;
}

std::string GetCompanionsNameByLvlUp(int lvlUp) {
    for (const auto& [name, settings] : Globals.gCompanionsSettings) {
        // If two companions share a level, the first in the settings' order wins.
        if (lvlUp == settings.m_availableAfter || lvlUp == settings.m_firstUpgradeAfter ||
            lvlUp == settings.m_secondUpgradeAfter) {
            return name;
        }
    }
    myassert(false);
    return "";
}

const CompanionsSettings* GetCompanionsSettingsByLvlUp(int lvlUp) {
    const CompanionsSettings* settings = Globals.gCompanionsSettings.Find(GetCompanionsNameByLvlUp(lvlUp));
    // When the level brings the companion itself, the flag keeps the value it had.
    if (settings && settings->m_availableAfter != lvlUp) {
        Globals.gNeedUpgradeStr = true;
    }
    return settings;
}

int GetStaminaToCompanionUseByLvlUp(std::string_view companionName) {
    constexpr int kUnaffordable = 1000;
    const CompanionsSettings* settings = Globals.gCompanionsSettings.Find(companionName);
    if (!myassert(settings != nullptr)) {
        // A cost of 0 would make an unknown companion free to use.
        return kUnaffordable;
    }
    const int level = Profile().GetAbLevelUp(companionName);
    return level == 0   ? settings->m_manacost
           : level == 1 ? settings->m_manacostLeveluped
                        : settings->m_manacostLeveluped2;
}

}  // namespace CommonFunctions
