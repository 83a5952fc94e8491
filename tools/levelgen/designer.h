#pragma once

#include "curve.h"
#include "trial.h"

#include <optional>
#include <string>
#include <vector>

namespace levelgen {

struct Design {
    std::string_view family;
    std::vector<CardInfo> slots;
    Odds odds{};
    float kindness = 0;
};

/// The layout that comes closest to a plan, of several that keep all rules. It depends on that plan alone, so levels
/// can be made in any order, and throwing one anew changes no other. None when no family has room for the obstacles.
std::optional<Design> DesignLevel(const Plan& plan);

}  // namespace levelgen
