#pragma once

#include "map/adventure/adventure_info.h"

#include <vector>

/// The obstacle mechanics, in the order that the map introduces them. Each has a run of turns to itself.
enum class TypeMechanics {
    DEFAULT,
    HOLDER,
    SWAMP,
    STONE,
    SNOW,
    WATER,
    FIRE,
    SAND,
    SPINES,
    WATERFALL,
    LAVA,
    SALT,
    FROZEN,
    FLOWER,
    MOSS,
    WIND,
    GEYSER,
    BLOOMING_FLOWER,
    LIZZARD,
    CRYSTAL,
    SNOW_2,
    FLAMINGO,
    CORAL,
    FLYING_ROCKS,
    CLOUDS,
    CARD_PORTAL,
    MEKE_SWAMP_CARD,
    MOVING_LIZZARD,
    SCROLL_CARD,
    CARD_BUBBLE,
    ENERGY_ROCK,
    MAGICAL_RUNE,
};

/// Ten different levels that the player has passed, dealt in turn from each mechanic met so far, so that neighbours
/// differ. Empty when there aren't that many.
std::vector<AdventureInfoLevel> GetRandomLevelsForAdventure();
