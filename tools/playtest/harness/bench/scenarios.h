#pragma once

#include "harness/bench/metered_game.h"
#include "harness/levels.h"

/// What the benchmark plays. Each expects a game that was launched from `VeteranProfile` and is on the map, and throws
/// `HarnessError` when the game doesn't let it through.

/// Every chapter is open, every companion has joined, the timed events run, and nothing opens unasked.
std::string VeteranProfile();

/// Runs frames until the map is there for the first time.
void AwaitMap(Harness& game);

/// From the map into the level, through it until the table is clear, and back.
void PlayWholeLevel(Harness& game, Level level);

/// From the map to the golem of the running competition, to the end of the fight, and back.
void FightBoss(Harness& game);

/// Flings the map to its far end and back, as hard as a hand can.
void FlingMap(Harness& game);

/// From the map into the level, a few moves, and back.
void MakeTrip(Harness& game, Level level);
