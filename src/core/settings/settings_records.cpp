/*
 * Searches the lands in the order they were added, and computes the levels of the tutorial run by
 * formula.
 */
#include "core/settings/settings_records.h"

#include "core/assertion.h"

#include <utility>

void LocationsInfo::AddInfo(int startId, int endId, int locNameId, std::string iconName, std::string backName) {
    m_info.push_back({startId, endId, locNameId, std::move(iconName), std::move(backName)});
}

const LocInfo* LocationsInfo::GetInfo(int turnId) const {
    for (const LocInfo& info : m_info) {
        if (info.m_startTurnId <= turnId && turnId <= info.m_endTurnId) {
            return &info;
        }
    }
    myassert(false);
    return nullptr;
}

std::vector<TutorialTestInfo> DefaultTutorialLevels() {
    // Turn 7 gives hand 22 and turn 11 gives hand 42, five hands on for each turn.
    const auto firstHandOf = [](int turn) { return TutorialTestInfo{turn, 5 * turn - 13}; };
    std::vector<TutorialTestInfo> levels{firstHandOf(7)};
    // Adds twenty turns, from 11 in steps of five to 106; turn 7 stands outside that row.
    for (int turn = 11; turn <= 106; turn += 5) {
        levels.push_back(firstHandOf(turn));
    }
    return levels;
}
