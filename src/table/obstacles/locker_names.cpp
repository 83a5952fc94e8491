/*
 * Turns the image name of an obstacle into its type, its starting health and the path of its
 * template. RuleFor is the one lookup behind all three: it walks the ordered rules from the top
 * and falls back to a default rule, so type and health come from the same row. LoadLockerTemplate
 * first tries the few images that make no obstacle, then goes from name to type and from type to
 * the template of that kind. The functions keep no state of their own, so they may be called in
 * any order.
 */
#include "table/obstacles/locker_names.h"

#include "core/assertion.h"
#include "table/obstacles/locker_kinds.h"

#include <algorithm>
#include <utility>

namespace {

using enum CardLockerType;

enum class Match { Part, Whole };

// One row of the table. Its defaults double as the answer for an unknown name: type DEFAULT and
// health 0. A row needs a text, since an empty part would be found in every name.
struct NameRule {
    Match match = Match::Part;
    std::string_view text;
    CardLockerType type = DEFAULT;
    int health = 0;
    std::string_view unless{};  // a part that the name must not have

    bool Holds(std::string_view name) const {
        const auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
        // `unless` vetoes both sorts of match. "geyser_stone" contains "stone" but also "geyser",
        // so the STONE row fails and the name runs on to GEYSER_STONE.
        return (match == Match::Whole ? name == text : has(text)) && (unless.empty() || !has(unless));
    }
};

/// The first rule that holds wins, so a longer name stands before the shorter one within it.
constexpr NameRule kNameRules[] = {
    {Match::Part, "holder", HOLDER},
    {Match::Whole, "rock", FLYING_ROCKS},
    {Match::Part, "random_card_swamp", SWAMP},
    {Match::Part, "blooming_flower_spine_01", BLOOMING_FLOWER, 3},
    {Match::Part, "sword_blooming_flower_spines", BLOOM},
    {Match::Part, "stone", STONE, 0, "geyser"},
    {Match::Part, "hammer", HAMMER, 0, "crystal"},
    {Match::Part, "snow", SNOW},
    {Match::Part, "waterfall", WATERFALL, 0, "random_card"},
    {Match::Part, "water", WATER, 0, "waterfall"},
    {Match::Part, "fire", FIRE},
    {Match::Part, "salt_scoop", SALT_SCOOP},
    {Match::Part, "lava_scoop", LAVA_SCOOP},
    {Match::Part, "sand_scoop", SAND_SCOOP},
    {Match::Part, "scoop", SCOOP},
    {Match::Part, "sand", SAND},
    {Match::Whole, "sword_flower_spines", BEE},
    {Match::Whole, "sword_flower_spines_hide", BEE_HIDE},
    {Match::Part, "flower_spine", FLOWER},
    {Match::Part, "spines_1", SPINES},
    {Match::Part, "sword", SWORD},
    {Match::Part, "card_lava", LAVA},
    {Match::Part, "card_salt", SALT},
    {Match::Part, "frozen", FROZEN},
    {Match::Part, "ice_axe", ICE_AXE},
    {Match::Part, "moss_half", MOSS, 1},
    {Match::Part, "moss", MOSS, 2},
    {Match::Part, "wind", WIND},
    {Match::Part, "geyser_stone", GEYSER_STONE},
    {Match::Part, "geyser", GEYSER},
    {Match::Part, "lizzard_bug", SNAIL},
    {Match::Whole, "lizzard", LIZZARD, 1},
    {Match::Whole, "lizzard_small", LIZZARD, 2},  // the young one is the hungrier
    {Match::Part, "crystal_hammer", CRYSTAL_HAMMER},
    {Match::Part, "crystal_big", CRYSTAL},
    {Match::Part, "flamingo", FLAMINGO},
    {Match::Whole, "coral", CORAL, 1},
    {Match::Whole, "coral_2", CORAL, 2},
    {Match::Whole, "coral_3", CORAL, 3},
    {Match::Part, "coral_fish", FISH},
    {Match::Whole, "clouds", CLOUDS},
    {Match::Whole, "clouds_card", CLOUDS_SCOOP},
    {Match::Whole, "card_portal", CARD_PORTAL},
    {Match::Part, "make_swamp_card", MEKE_SWAMP_CARD},
    {Match::Part, "spores_card", SPORE_CARD},
    {Match::Whole, "moving_lizzard_1", MOVING_LIZZARD, 1},
    {Match::Whole, "moving_lizzard_2", MOVING_LIZZARD, 2},
    {Match::Whole, "moving_lizzard_3", MOVING_LIZZARD, 3},
    {Match::Whole, "moving_lizzard_food", MOVING_LIZZARD_FOOD},
    {Match::Whole, "scroll_card", SCROLL_CARD},
    {Match::Whole, "scroll_closed_card", SCROLL_CLOSED_CARD},
    {Match::Whole, "card_honey", CARD_HONEY},
    {Match::Whole, "card_bubble", CARD_BUBBLE},
    {Match::Whole, "card_bubble_maker", CARD_BUBBLE_MAKER},
    {Match::Whole, "card_closed_energy", CARD_CLOSED_ENERGY},
    {Match::Whole, "energy", BALL_ENERGY},
    {Match::Whole, "magical_rune", MAGICAL_RUNE},
};

/// Images that have a template, though a layout can't make an obstacle of them.
constexpr std::pair<std::string_view, std::string_view> kOtherTemplates[] = {
    {"bloom", "bloom"}, {"flight_spore", "flight_spore"}, {"card_closed_energy1", "card_energy"}};

// Order settles the overlaps: "sword_flower_spines_hide" equals its own row and gives BEE_HIDE,
// while "sword_flower_spines_2" equals neither whole name and falls through to "flower_spine",
// which gives FLOWER.
NameRule RuleFor(std::string_view name) {
    const auto* rule = std::ranges::find_if(kNameRules, [name](const NameRule& each) { return each.Holds(name); });
    return rule == std::end(kNameRules) ? NameRule{} : *rule;
}

}  // namespace

CardLockerType CommonFunctions::GetCardLockerTypeByName(std::string_view name) {
    return RuleFor(name).type;
}

// An unknown name gives 0 as well, so the result doesn't tell whether the name is an obstacle's.
int StartingHealth(std::string_view imgStr) {
    return RuleFor(imgStr).health;
}

std::string LockerTemplatePath(std::string_view templateName) {
    return "game/card_lockers/" + std::string(templateName);
}

std::string LoadLockerTemplate(std::string_view imgStr) {
    // None of these images matches a rule: "card_closed_energy1", for one, isn't the whole name
    // "card_closed_energy". Without this step they would run into the assertion below.
    for (const auto& [image, templateName] : kOtherTemplates) {
        if (imgStr == image) {
            return LockerTemplatePath(templateName);
        }
    }
    const CardLockerType type = RuleFor(imgStr).type;
    // The assertion's result is the condition, so where it returns, the caller gets an empty path
    // and not a template for DEFAULT.
    if (!myassert(type != DEFAULT, "No obstacle is called \"" + std::string(imgStr) + "\"")) {
        return "";
    }
    // Only the type counts here, so "coral" and "coral_3" share a template and differ in their
    // starting health, 1 and 3.
    return LockerTemplatePath(KindOf(type).templateName);
}
