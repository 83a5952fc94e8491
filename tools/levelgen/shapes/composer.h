#pragma once

#include "shapes/families.h"
#include "table/cards/card_info.h"

#include <optional>
#include <vector>

namespace levelgen {

/// All families, with the kinds of subject mixed.
const std::vector<Family>& AllFamilies();

/// One throw of the family, with flanks if it is small, as plain cards in the middle of the table. None when it has the
/// wrong number of cards, doesn't fit, or leaves it unclear what covers what.
std::optional<std::vector<CardInfo>> Compose(const Family& family, int leastCards, int mostCards, Dice& dice);

}  // namespace levelgen
