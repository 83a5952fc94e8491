#pragma once

#include "harness/levels.h"
#include "rules/table.h"

#include <span>
#include <string_view>
#include <vector>

namespace levelgen {

/// When the keys of a level release its locks.
enum class Release {
    kNever,        // there are no locks
    kLastKey,      // all at once, when every key is used up
    kOneKey,       // all at once; the game keeps one key of those in the layout
    kExactKeys,    // one after another; there are just as many keys as the locks take
    kKeptKeys,     // one after another; the game keeps as many keys as the locks take
    kKeyPerGroup,  // the held cards of a column together; the game keeps a key for each
    kSharedKeys,   // one lock, or one column of held cards, after another; the keys are shared out
};

/// The obstacles of a run of turns. The game sets them up by the turn's number, so they can't be moved or mixed.
struct Mechanic {
    std::string_view name;
    int firstTurn = 0;
    std::vector<std::string_view> needed{};    // every level holds each of these
    std::vector<std::string_view> optional{};  // and may hold these
    Release release = Release::kNever;
    /// Whether the table keeps the rules that only this mechanic has, and what they are.
    bool (*holds)(const Table&) = nullptr;
    std::string_view rule{};
};

std::span<const Mechanic> AllMechanics();
const Mechanic& MechanicOf(int turnId);
int LastTurnOf(const Mechanic& mechanic);

/// The locks, in the lots in which they are released.
std::vector<Set> LockGroups(const Table& table, const Mechanic& mechanic);
/// How many keys it takes to release them all.
int KeysNeeded(const Table& table, const Mechanic& mechanic);

}  // namespace levelgen
