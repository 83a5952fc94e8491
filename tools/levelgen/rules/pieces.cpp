/*
 * Says what each image name means to the planner. The rows of kKinds are fixed at compile time;
 * the first lookup puts pointers to them in a map, along with the names of the cards that have a
 * face, and later lookups only read it. A slot's box is found through the same lookup, so a name
 * must be checked with PieceKindOf before its box is asked for.
 */
#include "rules/pieces.h"

#include "table/cards/card_names.h"
#include "table/cards/level_layout.h"

#include <algorithm>
#include <map>
#include <string>

namespace levelgen {

namespace {

using enum Role;

constexpr Vec2 kToolSize{110, 170};

constexpr PieceKind Tool(std::string_view image, Vec2 size = kToolSize) {
    return {.image = image, .role = kLoose, .size = size, .isKey = true};
}

// The validator lets a hidden piece overlap an obstacle that isn't hidden, but not lie over a
// card.
constexpr PieceKind HiddenTool(std::string_view image, Vec2 size = kToolSize) {
    return {.image = image, .role = kLoose, .size = size, .isKey = true, .isHidden = true};
}

// The numbers come in the order keys, takes, so a blocker without a key count of its own has to
// spell out the 0: clouds has 0 keys and takes 2.
constexpr PieceKind Blocker(std::string_view image, Vec2 size, int keys = 0, int takes = 0) {
    return {.image = image, .role = kBlocker, .size = size, .keys = keys, .takes = takes};
}

// The first row must stay the plain card, since KindsByImage points each rank and suit at
// kKinds[0]. A row that leaves out role or size gets the header's defaults: a card of 140 by 200.
constexpr PieceKind kKinds[] = {
    {.image = kPlainCard},
    {.image = kFaceUpCard},
    {.image = "random_card_ice", .isKey = true},
    {.image = "random_card_waterfall", .isKey = true},
    {.image = "card_closed_energy1", .isKey = true},

    {.image = "random_card_swamp", .role = kFed, .feeds = 1},
    {.image = "random_card_fire", .role = kFed, .feeds = 1},
    {.image = "random_card_moss", .role = kFed, .feeds = 2},
    {.image = "random_card_moss_half", .role = kFed, .feeds = 1},
    {.image = "sword_blooming_flower_spines", .role = kFed, .isKey = true, .feeds = 1},
    {.image = "clouds_card", .role = kFed, .isKey = true, .feeds = 1},

    {.image = "random_card_stone", .role = kHeld},
    {.image = "random_card_snow", .role = kHeld},
    {.image = "random_card_water", .role = kHeld},
    {.image = "random_card_sand", .role = kHeld, .keys = 1},
    {.image = "random_card_lava", .role = kHeld, .keys = 1},
    {.image = "random_card_salt", .role = kHeld, .keys = 1},
    {.image = "random_card_frozen", .role = kHeld, .keys = 1},
    {.image = "scroll_closed_card", .role = kHeld, .feeds = 1},
    {.image = "card_closed_energy", .role = kHeld},

    Blocker("spines_1", {220, 200}, 3),
    Blocker("waterfall", {200, 280}),
    Blocker("flower_spine", {150, 210}, 1),
    Blocker("geyser", {150, 360}),
    Blocker("blooming_flower_spine_01", {210, 230}, 3),
    Blocker("lizzard", {230, 150}, 1),
    Blocker("lizzard_small", {230, 150}, 2),
    Blocker("crystal_big", {150, 200}),
    Blocker("coral", {200, 200}, 1),
    Blocker("coral_2", {200, 200}, 2),
    Blocker("coral_3", {200, 200}, 3),
    Blocker("clouds", {220, 140}, 0, 2),
    Blocker("moving_lizzard_1", {130, 190}, 1),
    Blocker("moving_lizzard_2", {130, 190}, 2),
    Blocker("moving_lizzard_3", {130, 190}, 3),
    Blocker("card_bubble", {170, 170}, 0, -3),

    Tool("hammer"),
    Tool("sand_scoop"),
    Tool("sword"),
    Tool("geyser_stone", {110, 110}),
    HiddenTool("scoop"),
    HiddenTool("lava_scoop"),
    HiddenTool("salt_scoop"),
    HiddenTool("ice_axe"),
    HiddenTool("crystal_hammer"),
    HiddenTool("scroll_card"),
    HiddenTool("sword_flower_spines", {110, 140}),
    HiddenTool("sword_flower_spines_hide", {110, 140}),
    HiddenTool("lizzard_bug", {120, 120}),
    HiddenTool("coral_fish", {120, 170}),
    HiddenTool("moving_lizzard_food", {110, 120}),
    HiddenTool("card_bubble_maker", {120, 120}),

    {.image = "holder", .role = kLoose, .size = {320, 70}},
    {.image = "wind", .role = kLoose, .size = kToolSize},
    {.image = "rock", .role = kLoose, .size = {140, 170}, .takes = 1},
    {.image = "make_swamp_card", .role = kLoose, .size = {120, 160}, .takes = -2},
    {.image = "energy", .role = kLoose, .size = {110, 110}, .takes = 3},

    {.image = "flamingo", .role = kGathered, .size = {130, 210}},
    {.image = "card_portal", .role = kGathered, .size = {130, 190}, .takes = 1},
    {.image = "magical_rune", .role = kGathered, .size = {120, 170}},
};

// The pointers stay good because kKinds lives as long as the program. std::less<> lets a
// string_view be looked up without making a string of it.
std::map<std::string, const PieceKind*, std::less<>> KindsByImage() {
    std::map<std::string, const PieceKind*, std::less<>> kinds;
    for (const PieceKind& kind : kKinds) {
        kinds.emplace(kind.image, &kind);
    }
    // emplace keeps an entry that is already there, so a row of kKinds would win over a face of
    // the same name.
    for (const std::string_view rank : kRanks) {
        for (const std::string_view suit : kSuits) {
            kinds.emplace(CardName(rank, suit), &kKinds[0]);
            kinds.emplace(CardName(rank, suit) + "_closed", &kKinds[0]);
        }
    }
    return kinds;
}

}  // namespace

const PieceKind* PieceKindOf(std::string_view image) {
    static const auto kinds = KindsByImage();
    const auto found = kinds.find(image);
    return found == kinds.end() ? nullptr : found->second;
}

// The lookup is dereferenced untested. The box is centred on the slot and turned by its angle: a
// hammer reaches 55 sideways and 85 up and down before the turn. m_scale plays no part.
engine::Box BoxOf(const CardInfo& slot) {
    const Vec2 size = PieceKindOf(slot.m_cardName)->size;
    return engine::Box::Of(engine::Transform::Of(slot.m_centerPos, slot.m_angle), {-size / 2, size / 2});
}

}  // namespace levelgen
