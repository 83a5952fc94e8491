#pragma once

#include "rules/mechanics.h"

#include <string>
#include <vector>

namespace levelgen {

/// The first rule that a level's layout breaks, in words; empty when it keeps them all.
///
/// A sound layout lies within the table's area, leaves no doubt about what covers what, holds its turn's mechanic and
/// no other, can be finished whichever tools the game keeps, and has what its tutorial points at.
std::string FindFault(const std::vector<CardInfo>& slots, Level level);

}  // namespace levelgen
