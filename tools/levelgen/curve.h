#pragma once

#include "rules/mechanics.h"

/// The difficulty curve: what each level should be like. All tuning of the levels is in curve.cpp.

namespace levelgen {

struct Plan {
    Level level;
    int number = 0;  // counted from 0 through the whole game
    int seed = 0;
    int cards = 0;
    int leastCards = 0;
    float obstacles = 0;  // from 0, a showcase, to 1, the most that the mechanic offers
    float passRate = 0;   // aimed at
    float leastClearRate = 0;
    float firstStarShare = 0;  // of the cards, for the player who is expected there
    float secondStarShare = 0;
};

/// A plan for every level. The game must be running, since its settings say what a star takes.
std::vector<Plan> PlanLevels();

}  // namespace levelgen
