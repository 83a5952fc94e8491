#pragma once

#include "engine/prelude.h"
#include "table/obstacles/card_locker_type.h"

#include <string>
#include <string_view>

class CardLocker;

/// What several kinds of obstacle have in common.
namespace LockerTrait {
enum : unsigned {
    kLocksCard = 1 << 0,    // a slot of a layout makes a card beneath it
    kOpensCard = 1 << 1,    // that card lies face up, and the obstacle covers nothing
    kFed = 1 << 2,          // a tap feeds it the open card
    kStopsArrows = 1 << 3,  // the archer explains why she can't shoot it
    kFollowsCard = 1 << 4,  // it moves with its card's picture
    kHidden = 1 << 5,       // it doesn't appear with the others at the start
    kPeeksOut = 1 << 6,     // it appears when only one card is left on it
    kShakenOut = 1 << 7,    // it appears when the dwarf shakes the table
    kLetsGo = 1 << 8,       // taps go through it from the moment it breaks
    kHums = 1 << 9,         // its start sound is a loop
};
}  // namespace LockerTrait

/// What one hit does to an obstacle.
struct Hit {
    std::string trigger = "unlock";  // empty: nothing is played
    bool kept = false;               // it stays on the table
    bool ready = false;              // and can act, or be fed, again at once
};

/// One row of the table of kinds: the facts, and the rules in which a kind differs from the plain obstacle, which pops
/// up at the start, waits, and is broken by one hit. The rules live in "mechanics/".
struct LockerKind {
    CardLockerType type = CardLockerType::DEFAULT;
    std::string_view name{};  // the enumerator's
    std::string_view templateName{};
    unsigned traits = 0;
    std::string_view startSound{};
    float lingers = 0;  // seconds from the end of its last clip to the uncover pass

    /// Runs when it has been made.
    void (*init)(Ref<CardLocker>) = nullptr;
    /// Gives the trigger that it appears with.
    std::string (*show)(Ref<CardLocker>) = nullptr;
    /// What it does once no card lies on it.
    void (*freed)(Ref<CardLocker>) = nullptr;
    Hit (*hit)(Ref<CardLocker>) = nullptr;

    bool Has(unsigned trait) const { return (traits & trait) != 0; }
};

const LockerKind& KindOf(CardLockerType type);

inline bool IsNeedLockedCard(CardLockerType type) {
    return KindOf(type).Has(LockerTrait::kLocksCard);
}

/// Whether the kind acts by itself once it has been freed.
inline bool IsNeedCheckBreakLock(CardLockerType type) {
    return KindOf(type).freed != nullptr;
}
