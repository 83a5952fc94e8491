#pragma once

#include "curve.h"
#include "dice.h"
#include "rules/table.h"

namespace levelgen {

struct Odds {
    float pass = 0;  // one star or more
    float clear = 0;
    float stars = 0;
};

/// How an unaided player fares on a table, over so many deals.
///
/// It plays a bare likeness of the game, some thousand times as fast as the real one: the deck with its true cards,
/// combos and stars as they are, and the obstacles only by their roles. `playtest sweep` has the last word.
Odds TryOut(const Table& table, const Plan& plan, int deals, Dice& dice);

}  // namespace levelgen
