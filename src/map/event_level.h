#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A level of the map that a golem competition or an adventure has drawn for a replay.
struct EventLevel {
    int m_turn = 0;
    int m_hand = 0;

    auto operator<=>(const EventLevel&) const = default;
};

/// As the events' records keep them: "12_3,7_1".
std::string ToLevelList(const std::vector<EventLevel>& levels);
/// None unless every entry is a level that exists.
std::optional<std::vector<EventLevel>> FromLevelList(std::string_view list);

/// Every level from the first turn to the last, in map order.
std::vector<EventLevel> LevelsOfTurns(int firstTurn, int lastTurn);
/// Takes one out of a list that isn't empty, by the engine's generator.
EventLevel TakeRandomLevel(std::vector<EventLevel>& levels);
