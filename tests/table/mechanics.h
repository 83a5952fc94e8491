#pragma once

#include <ostream>
#include <string>
#include <string_view>

/// The small layouts in "tests/assets/data/mechanics", one for each mechanic.
struct Mechanic {
    std::string_view name;
    int turn = 0;  // the first on which it is played; the set-up goes by the turn

    std::string LayoutPath() const { return "data/mechanics/" + std::string(name); }
    friend void PrintTo(const Mechanic& mechanic, std::ostream* out) { *out << mechanic.name; }
};

// clang-format off
inline constexpr Mechanic kMechanics[] = {
    {"holder", 7}, {"swamp", 11}, {"stone", 16}, {"snow", 21}, {"water", 26}, {"fire", 31}, {"sand", 36},
    {"spines", 41}, {"waterfall", 46}, {"lava", 51}, {"salt", 56}, {"frozen", 61}, {"flower", 66}, {"moss", 71},
    {"wind", 76}, {"geyser", 81}, {"blooming_flower", 86}, {"lizard", 91}, {"crystal", 96}, {"snow_columns", 101},
    {"flamingo", 106}, {"coral", 111}, {"rocks", 116}, {"clouds", 122}, {"portal", 128}, {"spores", 134},
    {"moving_lizard", 140}, {"scroll", 146}, {"bubble", 152}, {"energy", 158}, {"rune", 164},
};
// clang-format on
