#pragma once

#include <string>
#include <string_view>

struct CompanionsSettings;

/// How far the player has come, read from the profile and the settings. A turn is a chapter of the map and a hand one
/// of its levels; both count from 1.
namespace CommonFunctions {

constexpr int GetHandCountInTurn(int turnId) {
    return turnId <= 3 ? 3 : turnId <= 6 ? 4 : 5;
}

/// Only the turn's last hand is looked at.
bool IsAllHandCompleteInTurn(int turnId);
/// The first turn that isn't complete, and at most the game's last.
int GetLastAvailableTurn();
/// The first hand without stars, or else the last.
int GetLastAvailableHandInTurn(int turnId);

// Stars of a turn

int GetCollectedStarsInTurn(int turnId);
inline int GetCountcollectedStarsInTurn(int turnId) {
    return GetCollectedStarsInTurn(turnId);
}
bool CheckCollectedAllStars(int turnId);
/// As in "7/12".
std::string GetStarCountString(int turnId);

// Star locks

/// 0 for a turn without a lock.
int GetCountStarsToUnlock(int turnId);
/// Whether the turn's icon shows its lock. The last level's new stars don't count yet, so that the map can show the
/// lock opening.
bool IsNeedLockByStars(int turnId);
/// The first lock ahead that the player lacks the stars for; 10000 when there is none.
int GetFirstActiveLock();
int GetLastUnlockTurn();
void SetLastUnlockTurn(int value);

// Player levels

/// The share of a layout's cards that star 1 or star 2 needs at the player's level.
float GetStarSeriesProcent(int starId);
/// 0 beyond the top level.
int GetStarsCountByLvlUp(int lvlUp);
int GetMaxStaminaByLvlUp(int lvlUp);
/// The settings key of the companion that this level brings or upgrades; "" when there is none.
std::string GetCompanionsNameByLvlUp(int lvlUp);
/// That companion's settings, or null. For an upgrade it also sets `Globals.gNeedUpgradeStr`.
const CompanionsSettings* GetCompanionsSettingsByLvlUp(int lvlUp);
/// What one use costs now, by settings key.
int GetStaminaToCompanionUseByLvlUp(std::string_view companionName);

}  // namespace CommonFunctions
