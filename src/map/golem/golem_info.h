#pragma once

#include "map/event_level.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct XmlElement;
}

using GolemLevelInfo = EventLevel;

/// One competition: what its file says, and how far the player has come with it.
///
/// The readers below give only competitions that can be played: the boss and the backdrop are known ones, so they are
/// safe to build resource paths from, and every level exists.
struct GolemInfo {
    std::string m_name;
    std::string m_boss;
    int m_unlockStarsCount = 0;
    int m_turnCount = 0;  // how many levels are drawn
    int m_turnsRangeMin = 0;
    int m_turnsRangeMax = 0;  // the first turn beyond the range
    int m_golemHealth = 0;
    std::string m_background;
    int m_awardCoins = 0;
    int m_awardHearts = 0;

    bool m_needShowTutorial = true;  // the player has yet to be told that the fight is open
    bool m_battleAvailable = false;
    double m_activeGolemTime = 0;                     // seconds left
    std::vector<GolemLevelInfo> m_randomTurnAndHand;  // in map order
};

/// Reads the competition files, from number 1 up to the first that is missing. An unplayable one is left out, after an
/// assertion.
std::vector<GolemInfo> ParseGolemsInfo();

/// The text that the profile keeps a running competition in.
std::string ToGolemRecord(const GolemInfo& info);
/// None, after an assertion, when the text is not a playable competition.
std::optional<GolemInfo> FromGolemRecord(std::string_view record);

/// Draws up to `turnCount` different levels of the turns from `minTurn` to `maxTurn` - 1, and puts them in map order.
std::vector<GolemLevelInfo> GetRandomTurnAndHand(int minTurn, int maxTurn, int turnCount);
