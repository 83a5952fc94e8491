#pragma once

#include "rules/mechanics.h"

#include <string>

namespace levelgen {

/// Whether a tutorial introduces something on that level.
bool IsShowcase(Level level);

/// What that tutorial would miss on the table, in words; empty when nothing.
std::string FindShowcaseFault(const Table& table, Level level);

}  // namespace levelgen
