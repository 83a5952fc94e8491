/*
 * Holds two tables for the obstacle lessons: which lesson belongs to a turn, and where the arrow
 * stands for each obstacle name. A lookup in the second gives a place, whose `Among` then turns
 * the positions of the matching objects into one arrow. The tables are separate, so a lesson's
 * name need not have a place of its own, and a place need not belong to a lesson.
 */
#include "table/tutorials/obstacle_lessons.h"

#include <map>

namespace {

using enum CardLockerType;
using enum ObstaclePlace::Anchor;

/// By the turn whose first hand introduces the obstacle.
const std::map<int, std::string_view> kLockerTutorials = {
    {7, "locker_branch"},
    {11, "locker_swamp"},
    {16, "locker_stones"},
    {21, "locker_snow"},
    {26, "locker_water"},
    {31, "locker_fire"},
    {36, "locker_sand"},
    {41, "locker_spines"},
    {46, "locker_waterfall"},
    {51, "locker_lava"},
    {56, "locker_salt"},
    {61, "locker_frozen"},
    {66, "locker_flower"},
    {71, "locker_moss"},
    {76, "locker_wind"},
    {81, "locker_geyser"},
    {86, "locker_blooming_flower"},
    {91, "locker_lizard"},
    {93, "locker_lizard_smal"},
    {96, "locker_crystal"},
    {101, "locker_snow_turn_101"},
    {106, "locker_flamingo"},
    {111, "locker_coral"},
    {116, "locker_flyingRocks"},
    {122, "locker_cloud"},
    {128, "locker_portal"},
    {134, "locker_make_swamp_card"},
    {140, "locker_moving_lizzard"},
    {146, "locker_scroll_closed_card"},
    {152, "locker_card_bubble"},
    {158, "locker_energy_rock"},
    {164, "locker_magical_rune"},
};

// Each entry gives the kind of locker or card to look for and the arrow's offset in world units,
// then an anchor if the default won't do. Several names may share a kind, as the three for snow
// do, so that the arrow can stand elsewhere on another level. Names must match the scripts letter
// for letter, odd spellings included.
const std::map<std::string_view, ObstaclePlace> kPlaces = {
    {"locker_branch", {HOLDER, {0, -150}}},
    {"locker_swamp", {SWAMP, {-100, 150}}},
    {"locker_stones", {STONE, {-250, 0}}},
    {"locker_hammer", {HAMMER, {-100, -50}}},
    {"locker_snow", {SNOW, {300, -100}, kMiddleHeight}},
    {"locker_snow_turn_76", {SNOW, {150, 50}}},
    {"locker_snow_turn_101", {SNOW, {0, 150}}},
    {"locker_water", {WATER, {-50, -50}}},
    {"locker_fire", {FIRE, {-100, -100}}},
    {"locker_sand", {SAND, {-50, 50}}},
    {"locker_sand_scoop", {SAND_SCOOP, {0, -50}}},
    {"locker_spines", {SPINES, {0, -50}}},
    {"locker_sword", {SWORD, {350, -50}}},
    {"locker_lava", {LAVA, {-100, -100}}},
    {"locker_salt", {SALT, {300, 200}}},
    {"locker_frozen", {FROZEN, {300, 100}}},
    {"locker_flower", {FLOWER, {-100, 100}}},
    {"locker_moss", {MOSS, {-50, -50}}},
    {"locker_wind", {WIND, {-100, -50}}},
    {"locker_geyser", {GEYSER, {-200, -100}}},
    {"locker_geyser_stone", {GEYSER_STONE, {200, -100}, kMiddleHeight}},
    {"locker_blooming_flower", {BLOOMING_FLOWER, {-100, -100}}},
    {"locker_bloom", {BLOOM, {-200, 100}}},
    {"locker_lizard", {LIZZARD, {-200, -200}}},
    {"locker_crystal", {CRYSTAL, {100, -100}}},
    {"locker_flamingo", {FLAMINGO, {0, 0}}},
    {"locker_coral", {CORAL, {-450, 100}}},
    {"locker_flyingRocks", {FLYING_ROCKS, {-100, 0}}},
    {"locker_cloud", {CLOUDS, {-50, -50}}},
    {"locker_portal", {CARD_PORTAL, {200, -150}}},
    {"locker_make_swamp_card", {MEKE_SWAMP_CARD, {-100, 100}}},
    {"locker_moving_lizzard", {MOVING_LIZZARD, {100, 100}}},
    {"locker_scroll_closed_card", {SCROLL_CLOSED_CARD, {220, -60}}},
    {"locker_scroll_card", {CARD_HONEY, {250, -50}}},
    {"locker_card_bubble", {CARD_BUBBLE, {-50, 50}}},
    {"locker_card_closed_energy", {CARD_CLOSED_ENERGY, {0, 50}}},
    {"locker_ball_energy", {BALL_ENERGY, {-50, 50}}},
    {"locker_magical_rune", {MAGICAL_RUNE, {-100, -50}}},

    {"locker_lizard_smal", {LIZZARD, {50, -50}, kFirst, 2}},
    {"card_ice", {CardTypes::ICE, {-100, -50}, kLast}},
    {"card_water", {CardTypes::WATER, {50, 50}, kFifthFromEnd}},
    {"card_ice_turn_76", {CardTypes::ICE, {-900, 0}, kFifthFromEnd}},
    {"card_ice_turn_101", {CardTypes::ICE, {100, 0}, kFifthFromEnd}},
};

}  // namespace

std::string_view ObstacleLessonOf(int turnId) {
    const auto script = kLockerTutorials.find(turnId);
    // Only the exact turn counts: 7 gives "locker_branch", while 8 gives an empty name. The hand
    // isn't looked at here, so the caller has to check that it is the first.
    return script == kLockerTutorials.end() ? "" : script->second;
}

std::optional<Vec2> ObstaclePlace::Among(const std::vector<Vec2>& positions, Vec2 middle) const {
    // One is enough for the other anchors, so the check below also turns away an empty list before
    // `front` is called.
    const std::size_t fromEnd = anchor == kFifthFromEnd ? 5 : 1;
    if (positions.size() < fromEnd) {
        return std::nullopt;
    }
    switch (anchor) {
    case kMiddle:
        return middle + offset;
    case kMiddleHeight:
        // Only the height follows the objects; across, the offset counts from the world's zero.
        // With a middle of {120, 40} and an offset of {300, -100}, the arrow stands at {300, -60}.
        return Vec2{0, middle.y} + offset;
    case kFirst:
        return positions.front() + offset;
    default:
        // Serves the anchors that count from the end. Of 7 positions, the fifth from the end is
        // index 2 and the last is index 6; with only 4, the fifth has already been turned away
        // above.
        return positions[positions.size() - fromEnd] + offset;
    }
}

const ObstaclePlace* FindObstaclePlace(std::string_view indicatedObj) {
    const auto place = kPlaces.find(indicatedObj);
    // The pointer leads into a constant table that lasts as long as the program, so callers may
    // keep it and must not delete it.
    return place == kPlaces.end() ? nullptr : &place->second;
}
