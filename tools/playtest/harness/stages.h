#pragma once

#include "engine/random.h"
#include "harness/harness.h"

#include <string>
#include <vector>

/// Games at all stages, drawn by lot: a first launch or any chapter, rich or broke, with the tutorials seen or still to
/// come, on any screen and in any language.
class Stages {
public:
    /// It launches a game to read the settings, so no other may be running.
    Stages();

    LaunchOptions Any(engine::Random& dice) const;

    /// For a game that was just launched: in some, most of the running events' levels are won already, so that their
    /// golem and their chest are in reach.
    static void AdvanceEvents(Harness& game, engine::Random& dice);

private:
    int AnyTurn(engine::Random& dice) const;
    std::string AnyProfile(engine::Random& dice) const;

    std::vector<int> m_playerLevels;  // by turn, from turn 1
    std::vector<int> m_lockedTurns;
};
