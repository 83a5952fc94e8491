// How each mechanic is worked into a figure, and how much of it there is from its showcase to its last level.

#include "placer.h"

#include <map>

namespace levelgen {

namespace {

using Where = Placer::Where;

// Nothing has to go before these cards are free.
constexpr Where kOnTop{.mostBurden = 0};
constexpr Where kNearTop{.mostBurden = 3};
constexpr Where kAnywhere{};
// At least one piece lies in the way, so the player must work towards the tool. In a showcase the
// upper limit shrinks to the placer's own cap.
constexpr Where kDeep{.leastBurden = 1, .mostBurden = 9};
// For tools that must not share a column with a lock; it has an effect only once the locks are
// laid.
constexpr Where kApart{.mostBurden = 9, .apart = true};

/// The tutorial has the player feed one at once.
void Fed(Placer& placer, std::string_view image, int least, int most) {
    // In a showcase the least number is laid on free cards, so one can be played from the start.
    placer.Dress(placer.Amount(least, most), image, placer.IsShowcase() ? kOnTop : kAnywhere);
}

/// Held cards, and the cards of which the last releases them.
void HeldUntilPlayed(Placer& placer, std::string_view held, std::string_view key, int leastKeys, bool apart = false) {
    // The held patch goes first, because the key cards are then chosen only among those reachable
    // past it.
    placer.Spread(placer.Amount(4, 10), held);
    // The least number of keys counts only in a showcase, where it replaces the 2 that Amount
    // would return.
    placer.Dress(placer.IsShowcase() ? leastKeys : placer.Amount(2, 6), key, {.mostBurden = 5, .apart = apart});
}

/// The game keeps as many tools as it needs, so spare places make each attempt a new search.
void HideWithSpares(Placer& placer, std::string_view tool, Where where) {
    // A showcase gets no spare, since Amount returns its lower bound there.
    placer.Hide(placer.KeysNeeded() + placer.Amount(0, 1), tool, where);
}

void HeldInGroups(Placer& placer, std::string_view held, std::string_view tool, Where where) {
    placer.Spread(placer.Amount(4, 9), held);
    // Holds once the rolled share reaches 0.75, as lround(0.75 * 2) is 2, and never in a showcase.
    // Spread avoids cards that touch a lock, so the extra three form a group of their own, which
    // KeysNeeded then counts.
    if (placer.Amount(0, 2) == 2) {
        placer.Spread(3, held);
    }
    HideWithSpares(placer, tool, where);
}

/// One or two of a kind that comes in several strengths, the weakest first in `images`.
void StandGraded(Placer& placer, const Placer::Images& images) {
    const int count = placer.Amount(1, 3);
    const int strongest = static_cast<int>(images.size()) - 1;
    // The more there are, the weaker they must be: a lone one skips the weakest image, two use one
    // of the first two images, and three are the weakest. One image is drawn for all of them.
    placer.Stand(count, images[count == 1 ? placer.dice().Int(1, strongest) : placer.dice().Int(0, 3 - count)]);
}

void Bees(Placer& placer) {
    placer.Stand(placer.Amount(1, 4), "flower_spine");
    // A showcase stops at the first test and so shows the visible tool, without rolling for the
    // other.
    const bool unseen = placer.Amount(0, 2) > 0 && placer.dice().Chance();
    // The count follows from the obstacles just placed. The peep of 95 draws these tools out
    // further than the default of 50.
    placer.Hide(placer.KeysNeeded(), unseen ? "sword_flower_spines_hide" : "sword_flower_spines", kAnywhere, 95);
}

void Moss(Placer& placer) {
    Fed(placer, "random_card_moss", 1, 3);
    // A showcase asks for 0 of these, which lays none and spoils nothing.
    placer.Dress(placer.Amount(0, 2), "random_card_moss_half", kAnywhere);
}

void Lizards(Placer& placer) {
    // The mechanic starts at turn 91, so its first two turns keep to the other kind.
    const bool youngAreKnown = placer.level().turnId >= 93;
    const bool young = youngAreKnown && (placer.IsShowcase() || placer.dice().Chance(0.6f));
    // The small kind is limited to 2 and the other to 4.
    placer.Stand(placer.Amount(1, young ? 2 : 4), young ? "lizzard_small" : "lizzard");
    HideWithSpares(placer, "lizzard_bug", kAnywhere);
}

void Clouds(Placer& placer) {
    const int clouds = placer.Amount(1, 2);
    placer.Stand(clouds, "clouds");
    // One cloud gets 2 or 3 cards; two clouds get 2 or 4. Both keep within the 1 to 3 cards for
    // each cloud that the mechanic's own check demands.
    placer.Dress(clouds * placer.dice().Int(3 - clouds, 4 - clouds), "clouds_card", kNearTop);
}

using Recipe = void (*)(Placer&);

// clang-format off
const std::map<std::string_view, Recipe> kRecipes = {
    {"cards", [](Placer&) {}},
    {"branches", [](Placer& p) { p.Wedge(p.Amount(1, 4), "holder"); }},
    {"swamp", [](Placer& p) { Fed(p, "random_card_swamp", 1, 4); }},
    {"stone", [](Placer& p) {
        p.Spread(p.Amount(4, 9), "random_card_stone");
        p.Bury(1, "hammer", kDeep);
    }},
    {"snow", [](Placer& p) { HeldUntilPlayed(p, "random_card_snow", "random_card_ice", 2); }},
    {"water", [](Placer& p) {
        // The held patch is laid before the tools, so that the tools land where they can be
        // reached without it.
        p.Spread(p.Amount(4, 9), "random_card_water");
        p.Hide(p.Amount(1, 3), "scoop", kDeep);
    }},
    {"fire", [](Placer& p) { Fed(p, "random_card_fire", 1, 5); }},
    {"sand", [](Placer& p) {
        p.Dress(p.Amount(1, 4), "random_card_sand", kNearTop);
        // Must follow the sand, as the number of scoops is worked out from the locks on the table.
        p.Bury(p.KeysNeeded(), "sand_scoop", kDeep);
    }},
    {"thorns", [](Placer& p) {
        p.Stand(p.Amount(1, 2), "spines_1");
        p.Bury(p.KeysNeeded(), "sword", kDeep);
    }},
    {"waterfall", [](Placer& p) {
        p.Stand(p.Amount(1, 2), "waterfall");
        // The showcase takes 6 cards, more than the 3 that Amount would give it.
        p.Dress(p.IsShowcase() ? 6 : p.Amount(3, 7), "random_card_waterfall", kAnywhere);
    }},
    {"lava", [](Placer& p) { HeldInGroups(p, "random_card_lava", "lava_scoop", kDeep); }},
    {"salt", [](Placer& p) { HeldInGroups(p, "random_card_salt", "salt_scoop", kDeep); }},
    {"frost", [](Placer& p) { HeldInGroups(p, "random_card_frozen", "ice_axe", kApart); }},
    {"bees", Bees},
    {"moss", Moss},
    {"wind", [](Placer& p) {
        HeldUntilPlayed(p, "random_card_snow", "random_card_ice", 6);
        p.Bury(p.Amount(1, 2), "wind", kDeep);
    }},
    {"geyser", [](Placer& p) {
        p.Stand(1, "geyser");
        // The range of 2 to 6 stays inside the 1 to 6 stones that the geyser's check accepts.
        p.Bury(p.Amount(2, 6), "geyser_stone", kDeep);
    }},
    {"blooms", [](Placer& p) {
        // A second one appears only when the roll reaches the top of its range, at a share of
        // about 0.83 or more.
        p.Stand(p.Amount(0, 3) == 3 ? 2 : 1, "blooming_flower_spine_01");
        p.Dress(p.KeysNeeded(), "sword_blooming_flower_spines", p.IsShowcase() ? kOnTop : kNearTop);
    }},
    {"lizards", Lizards},
    {"crystals", [](Placer& p) {
        p.Stand(p.Amount(1, 4), "crystal_big");
        p.Hide(p.Amount(1, 3), "crystal_hammer", kDeep);
    }},
    {"drifts", [](Placer& p) { HeldUntilPlayed(p, "random_card_snow", "random_card_ice", 6, true); }},
    {"flamingos", [](Placer& p) { p.Bury(p.Amount(2, 5), "flamingo", kAnywhere); }},
    {"coral", [](Placer& p) {
        StandGraded(p, {"coral", "coral_2", "coral_3"});
        p.Hide(p.KeysNeeded(), "coral_fish", kAnywhere);
    }},
    {"rocks", [](Placer& p) { p.Bury(p.Amount(1, 4), "rock", {.high = true}); }},
    {"clouds", Clouds},
    {"portals", [](Placer& p) { p.Bury(2 * p.Amount(1, 3), "card_portal", kAnywhere); }},
    {"spores", [](Placer& p) { p.Bury(p.Amount(1, 3), "make_swamp_card", kAnywhere); }},
    {"newts", [](Placer& p) {
        StandGraded(p, {"moving_lizzard_1", "moving_lizzard_2", "moving_lizzard_3"});
        // A peep of 0 lays the food exactly under the middle of its card.
        p.Hide(p.KeysNeeded(), "moving_lizzard_food", kAnywhere, 0);
    }},
    {"scrolls", [](Placer& p) {
        p.Dress(p.Amount(2, 4), "scroll_closed_card", p.IsShowcase() ? kOnTop : kNearTop);
        p.Hide(p.Amount(1, 2), "scroll_card", kDeep);
    }},
    {"bubbles", [](Placer& p) {
        p.Stand(p.Amount(1, 2), "card_bubble");
        // Keeps the makers out of the columns that hold a bubble, which the mechanic's check
        // requires.
        p.Hide(p.Amount(1, 2), "card_bubble_maker", kApart);
    }},
    {"energy", [](Placer& p) {
        HeldUntilPlayed(p, "card_closed_energy", "card_closed_energy1", 2);
        // The showcase has exactly one; later levels may have none.
        p.Bury(p.IsShowcase() ? 1 : p.dice().Int(0, 2), "energy", kDeep);
    }},
    {"runes", [](Placer& p) { p.Bury(p.Amount(2, 6), "magical_rune", kAnywhere); }},
};
// clang-format on

}  // namespace

std::optional<std::vector<CardInfo>> PlaceObstacles(std::vector<CardInfo> cards, const Plan& plan, Dice& dice) {
    Placer placer(std::move(cards), plan, dice);
    // Looked up by name, so each mechanic needs an entry here under the same spelling; at() throws
    // when there is none.
    kRecipes.at(MechanicOf(plan.level.turnId).name)(placer);
    return placer.Result();
}

}  // namespace levelgen
