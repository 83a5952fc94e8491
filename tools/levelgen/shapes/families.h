#pragma once

#include "dice.h"
#include "shapes/shape.h"

#include <string_view>
#include <vector>

namespace levelgen {

/// A hand-made figure, which comes out in another size, depth and stance at every throw. A throw need not fit the table
/// or keep its cards' distances: `Compose` tries until one does.
struct Family {
    std::string_view name;
    Shape (*draw)(Dice&);
};

std::vector<Family> BuildingFamilies();
std::vector<Family> OrnamentFamilies();
std::vector<Family> PlantFamilies();
std::vector<Family> AnimalFamilies();
std::vector<Family> ThingFamilies();

/// Small figures that stand on the right of a narrow one, and in mirror image on its left.
Shape DrawFlank(Dice& dice);

}  // namespace levelgen
