#pragma once

#include "rules/table.h"

#include <string>

namespace levelgen {

/// How the tutorial of that turn would mislead on this table, in words; empty when it wouldn't. Each of its arrows must
/// be on the screen and lead to a part of its obstacle that can be seen, and its note must hide neither. Of the
/// pieces of a kind, it must choose the one that the opening card is `fitted` to, if there is one.
///
/// It reads the game's own scripts, so the game must be running.
std::string FindArrowFault(const Table& table, int turnId, Set fitted);

}  // namespace levelgen
