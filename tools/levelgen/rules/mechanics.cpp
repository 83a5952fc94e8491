/*
 * Holds the table of mechanics and answers what a turn's mechanic asks of a layout. Each entry
 * ties a name and its first turn to its pieces, to the way its locks are released and, where
 * counts alone don't settle it, to a check with its rule in words. A turn number leads to an entry
 * through MechanicOf; LockGroups then splits the locks according to the entry's release, and
 * KeysNeeded adds up the keys for those groups. The checks look only at the Table they are given
 * and change nothing.
 */
#include "rules/mechanics.h"

#include "core/globals.h"
#include "table/cards/level_layout.h"

#include <algorithm>

namespace levelgen {

namespace {

using enum Release;

bool Between(Set set, int least, int most) {
    return SizeOf(set) >= least && SizeOf(set) <= most;
}

// No column that holds a lock may hold a key as well.
bool KeysStandApart(const Table& table) {
    return std::ranges::none_of(table.ColumnsWith(table.Locks()), [&](Set column) { return column & table.Keys(); });
}

bool HasOneGeyser(const Table& table) {
    return SizeOf(table.Locks()) == 1 && Between(table.Keys(), 1, 6);
}

bool HasIceForEachDrift(const Table& table) {
    // Compares columns, not cards: three columns of snow need at least three of ice, however many
    // cards are in each.
    return KeysStandApart(table) && table.ColumnsWith(table.Keys()).size() >= table.ColumnsWith(table.Locks()).size();
}

bool HasCardsForEachCloud(const Table& table) {
    const int clouds = SizeOf(table.Locks());
    const int cards = SizeOf(table.Keys());
    // Allows for one cloud taking the whole remainder: 5 cards for 2 clouds give 2 + 1 = 3 and
    // pass, while 7 give 3 + 1 = 4 and fail.
    return cards >= clouds && cards / clouds + cards % clouds <= 3;
}

bool HasPortalPairs(const Table& table) {
    const Set portals = table.Named("card_portal");
    return Between(portals, 2, 6) && SizeOf(portals) % 2 == 0;
}

bool HasRunes(const Table& table) {
    return Between(table.Named("magical_rune"), 2, 6);
}

/// A newt stays where it has eaten, and would cover whatever it touched there.
bool LeavesRoomForNewts(const Table& table) {
    for (const int food : Members(table.Keys())) {
        for (const int newt : Members(table.Locks())) {
            // Tries each newt at each food, as any of them might end up there: the newt's own box
            // is moved to the food's centre.
            engine::Box resting = table[newt].box;
            resting.center = table[food].box.center;
            const Set touched = table.Where([&](const Piece& piece) { return piece.box.Touches(resting); });
            // Cards in the food's burden don't matter, since they must be gone before the food is
            // free. Any other card touched there fails the layout.
            if (touched & table.Cards() & ~table[food].burden) {
                return false;
            }
        }
    }
    return true;
}

/// A bubble leaves three cards: one in its place and two beside it, a little higher.
bool LeavesRoomForBubbles(const Table& table) {
    // Half the room that a bubble needs: a full card's width and half a card's height from its
    // centre, with a margin of 20 each way.
    constexpr Vec2 kReach{kCardSize.x + 20, kCardSize.y / 2 + 20};
    for (const int bubble : Members(table.Locks())) {
        const Vec2 at = table[bubble].box.center;
        const auto crowds = [&](const Piece& other) {
            const Vec2 way = other.box.center - at;
            // Two locks crowd each other only when they are close both across and up and down, so
            // bubbles side by side or one above the other can pass if far enough apart.
            return other.kind->IsLock() && std::abs(way.x) < 2 * kReach.x + 25 && std::abs(way.y) < 2 * kReach.y + 5;
        };
        // Testing two opposite corners is enough to know that the whole upright room lies on the
        // table. The bubble always counts itself, so the crowd must be exactly that one piece.
        if (!kTableArea.Contains(at + kReach) || !kTableArea.Contains(at - kReach) ||
            table.Where(crowds) != Only(bubble)) {
            return false;
        }
    }
    return KeysStandApart(table);
}

// Must stay sorted by first turn: MechanicOf searches it by halves, and LastTurnOf takes the end
// of a range from the next entry.
const std::vector<Mechanic> kMechanics = {
    {"cards", 1},
    {"branches", 7, {"holder"}},
    {"swamp", 11, {"random_card_swamp"}},
    {"stone", 16, {"random_card_stone", "hammer"}, {}, kLastKey},
    {"snow", 21, {"random_card_snow", "random_card_ice"}, {}, kLastKey},
    {"water", 26, {"random_card_water", "scoop"}, {}, kOneKey},
    {"fire", 31, {"random_card_fire"}},
    {"sand", 36, {"random_card_sand", "sand_scoop"}, {}, kExactKeys},
    {"thorns", 41, {"spines_1", "sword"}, {}, kExactKeys},
    {"waterfall", 46, {"waterfall", "random_card_waterfall"}, {}, kLastKey},
    {"lava", 51, {"random_card_lava", "lava_scoop"}, {}, kKeyPerGroup},
    {"salt", 56, {"random_card_salt", "salt_scoop"}, {}, kKeyPerGroup},
    {"frost",
     61,
     {"random_card_frozen", "ice_axe"},
     {},
     kKeyPerGroup,
     KeysStandApart,
     "axes lie outside the frost's columns"},
    {"bees", 66, {"flower_spine"}, {"sword_flower_spines", "sword_flower_spines_hide"}, kKeptKeys},
    {"moss", 71, {"random_card_moss"}, {"random_card_moss_half"}},
    {"wind", 76, {"wind", "random_card_snow", "random_card_ice"}, {}, kLastKey},
    {"geyser", 81, {"geyser", "geyser_stone"}, {}, kLastKey, HasOneGeyser, "one geyser takes 1 to 6 stones"},
    {"blooms", 86, {"blooming_flower_spine_01", "sword_blooming_flower_spines"}, {}, kExactKeys},
    {"lizards", 91, {"lizzard_bug"}, {"lizzard", "lizzard_small"}, kKeptKeys},
    {"crystals", 96, {"crystal_big", "crystal_hammer"}, {}, kOneKey},
    {"drifts",
     101,
     {"random_card_snow", "random_card_ice"},
     {},
     kSharedKeys,
     HasIceForEachDrift,
     "each column of snow has a column of ice, and none holds both"},
    {"flamingos", 106, {"flamingo"}},
    {"coral", 111, {"coral_fish"}, {"coral", "coral_2", "coral_3"}, kExactKeys},
    {"rocks", 116, {"rock"}},
    {"clouds",
     122,
     {"clouds", "clouds_card"},
     {},
     kSharedKeys,
     HasCardsForEachCloud,
     "each cloud takes 1 to 3 cloud cards"},
    {"portals", 128, {"card_portal"}, {}, kNever, HasPortalPairs, "there are 2, 4 or 6 portals"},
    {"spores", 134, {"make_swamp_card"}},
    {"newts",
     140,
     {"moving_lizzard_food"},
     {"moving_lizzard_1", "moving_lizzard_2", "moving_lizzard_3"},
     kExactKeys,
     LeavesRoomForNewts,
     "a newt that has eaten covers no card"},
    {"scrolls", 146, {"scroll_closed_card", "scroll_card"}, {}, kOneKey},
    {"bubbles",
     152,
     {"card_bubble", "card_bubble_maker"},
     {},
     kOneKey,
     LeavesRoomForBubbles,
     "bubbles have room for their cards, and makers lie outside their columns"},
    {"energy", 158, {"card_closed_energy", "card_closed_energy1"}, {"energy"}, kLastKey},
    {"runes", 164, {"magical_rune"}, {}, kNever, HasRunes, "there are 2 to 6 runes"},
};

}  // namespace

std::span<const Mechanic> AllMechanics() {
    return kMechanics;
}

const Mechanic& MechanicOf(int turnId) {
    // Finds the first mechanic that starts after the turn and steps back one: for turn 30 that is
    // fire at 31, so the answer is water. The turn must be at least 1, or there is nothing to step
    // back to.
    return *(std::ranges::upper_bound(kMechanics, turnId, {}, &Mechanic::firstTurn) - 1);
}

int LastTurnOf(const Mechanic& mechanic) {
    // Compares addresses and reads the neighbouring entry, so it must be given an element of the
    // table itself, not a copy. Snow ends at 26 - 1 = 25.
    return &mechanic == &kMechanics.back() ? Globals.gLastTurnOnUpdate : (&mechanic + 1)->firstTurn - 1;
}

std::vector<Set> LockGroups(const Table& table, const Mechanic& mechanic) {
    const Set locks = table.Locks();
    // All the locks form one group here, as they are released together.
    if (mechanic.release == kLastKey || mechanic.release == kOneKey) {
        return {locks};
    }
    // Shared keys work on clusters only where the locks are cards themselves; other locks are
    // counted one by one below.
    if (mechanic.release == kKeyPerGroup || (mechanic.release == kSharedKeys && (locks & table.Cards()))) {
        return table.Clusters(locks);
    }
    std::vector<Set> groups;
    for (const int lock : Members(locks)) {
        groups.push_back(Only(lock));
    }
    return groups;
}

int KeysNeeded(const Table& table, const Mechanic& mechanic) {
    // The number depends on the keys already laid, so before any are placed the answer is 1.
    if (mechanic.release == kLastKey || mechanic.release == kSharedKeys) {
        return std::max(1, SizeOf(table.Keys()));
    }
    int keys = 0;
    for (const Set group : LockGroups(table, mechanic)) {
        // The first lock speaks for its whole group: two groups whose first locks ask for 1 and 3
        // keys need 4 in all.
        keys += mechanic.release == kOneKey ? 1 : table[*Members(group)].kind->keys;
    }
    return keys;
}

}  // namespace levelgen
