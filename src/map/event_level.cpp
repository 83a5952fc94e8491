/*
 * Turns lists of levels into text records and back, and supplies the levels to draw from. Reading
 * takes a record whole or rejects it whole.
 */
#include "map/event_level.h"

#include "core/common/lots.h"
#include "core/core.h"

using CommonFunctions::GetHandCountInTurn;

namespace {

bool Exists(EventLevel level) {
    // The turn is checked first, so the hand count is asked only for turns within the release.
    return level.m_turn >= 1 && level.m_turn <= Globals.gLastTurnOnUpdate && level.m_hand >= 1 &&
           level.m_hand <= GetHandCountInTurn(level.m_turn);
}

}  // namespace

std::string ToLevelList(const std::vector<EventLevel>& levels) {
    std::vector<std::string> entries;
    for (const EventLevel level : levels) {
        entries.push_back(Format("{0}_{1}", level.m_turn, level.m_hand));
    }
    return engine::Join(entries, ",");
}

std::optional<std::vector<EventLevel>> FromLevelList(std::string_view list) {
    std::vector<EventLevel> levels;
    // No text means no levels, which is a valid list and not a failure.
    if (list.empty()) {
        return levels;
    }
    for (const std::string& entry : engine::Split(list, ',')) {
        const std::vector<std::string> numbers = engine::Split(entry, '_');
        // An unreadable number becomes 0, which Exists rejects. A lone "5" would read as level 5
        // of turn 5, hence the check for two pieces.
        const EventLevel level{engine::ParseInt(numbers.front()).value_or(0),
                               engine::ParseInt(numbers.back()).value_or(0)};
        if (numbers.size() != 2 || !Exists(level)) {
            return std::nullopt;
        }
        levels.push_back(level);
    }
    return levels;
}

std::vector<EventLevel> LevelsOfTurns(int firstTurn, int lastTurn) {
    std::vector<EventLevel> levels;
    for (int turn = firstTurn; turn <= lastTurn; ++turn) {
        for (int hand = 1; hand <= GetHandCountInTurn(turn); ++hand) {
            levels.push_back({turn, hand});
        }
    }
    return levels;
}

EventLevel TakeRandomLevel(std::vector<EventLevel>& levels) {
    return TakeRandom(levels, 1, engine::EngineRandom()).at(0);
}
