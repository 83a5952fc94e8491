#pragma once

#include "engine/random.h"
#include "harness/harness.h"

#include <map>
#include <string>
#include <vector>

class ProfileBuilder;

/// Games at all stages, drawn by lot: a first launch or any chapter, rich or broke, with the tutorials seen or still to
/// come, on any screen and in any language.
class Stages {
public:
    /// It launches a game to read the settings, so no other may be running.
    Stages();

    LaunchOptions Any(engine::Random& dice) const;

    /// For a game that was just launched: in some, most of the running events' levels are won already, so that their
    /// chest and their golem, a frail one, are in reach.
    static void AdvanceEvents(Harness& game, engine::Random& dice);

private:
    int AnyTurn(engine::Random& dice) const;
    std::string AnyProfile(engine::Random& dice) const;
    void AddAnyProgress(ProfileBuilder& profile, engine::Random& dice) const;

    std::map<int, int> m_starsByPlayerLevel;
    std::vector<int> m_playerLevels;  // by turn, from turn 1
    std::vector<int> m_lockedTurns;
};
