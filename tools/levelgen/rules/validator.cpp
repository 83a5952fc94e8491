/*
 * Checks a layout in the order in which the checks rely on each other: the number of slots and
 * their names come first, because a Table can only be built from a layout that passes both, then
 * places, tools and locks, the mechanic's own rule and the tutorial. A check returns a message,
 * empty if it found nothing, and FindFault hands back the first that isn't empty.
 */
#include "rules/validator.h"

#include "rules/showcases.h"
#include "rules/spacing.h"
#include "table/cards/level_layout.h"

#include <algorithm>

namespace levelgen {

namespace {

/// An obstacle is no nearer than this to touching a card, or to missing it.
constexpr float kObstacleMargin = 4;
/// Of a tool that the player is meant to dig for.
constexpr float kLeastVisibleShare = 0.45f;
// VisibleShare looks at 25 samples, so 0.45 takes at least 12 of them and 0.6 takes 15.
constexpr float kLeastVisibleShareInShowcase = 0.6f;

std::string Describe(const CardInfo& slot) {
    return Format("{0} at {1} {2}", slot.m_cardName, slot.m_centerPos.x + kLayoutCenter.x,
                  kLayoutCenter.y - slot.m_centerPos.y);
}

std::string CheckNames(const std::vector<CardInfo>& slots, const Mechanic& mechanic) {
    for (const CardInfo& slot : slots) {
        const PieceKind* kind = PieceKindOf(slot.m_cardName);
        if (!kind) {
            return "unknown name: " + Describe(slot);
        }
        // A card with a face passes as plain, since its kind is the row of kPlainCard.
        const bool isPlain = kind->image == kPlainCard || kind->image == kFaceUpCard;
        if (!isPlain && !std::ranges::count(mechanic.needed, kind->image) &&
            !std::ranges::count(mechanic.optional, kind->image)) {
            return "belongs to another turn: " + Describe(slot);
        }
        if (IsLocker(slot.m_cardName) && slot.m_scale != Vec2{1, 1}) {
            return "needs the scale 1 1: " + Describe(slot);
        }
    }
    for (const std::string_view image : mechanic.needed) {
        if (!std::ranges::count(slots, image, &CardInfo::m_cardName)) {
            return Format("{0} is missing", image);
        }
    }
    return "";
}

bool IsWithinTable(const engine::Box& box) {
    // Half the size of the upright box round the turned one: 70 by 100 for an upright card, 100 by
    // 70 after a turn of 90 degrees. Two opposite corners then decide for the whole box.
    const Vec2 reach{std::abs(box.halfX.x) + std::abs(box.halfY.x), std::abs(box.halfX.y) + std::abs(box.halfY.y)};
    return kTableArea.Contains(box.center + reach) && kTableArea.Contains(box.center - reach);
}

// Two cards with a gap of 10 fail, being short of 25 without overlapping. A card and an obstacle
// fail within 4 of the edge on either side. Two obstacles may come closer than 4 or overlap only
// if just one of them is hidden.
bool IsClearlyPlaced(const Piece& a, const Piece& b) {
    const float gap = GapBetween(a.box, b.box).width;
    if (a.kind->HasCard() && b.kind->HasCard()) {
        return gap >= kLeastGap || gap <= -kLeastOverlap;
    }
    if (a.kind->HasCard() || b.kind->HasCard()) {
        return std::abs(gap) >= kObstacleMargin;
    }
    return gap >= kObstacleMargin || a.kind->isHidden != b.kind->isHidden;
}

std::string CheckPlaces(const Table& table) {
    for (const int index : Members(table.All())) {
        const Piece& piece = table[index];
        if (!IsWithinTable(piece.box)) {
            return "outside the table: " + Describe(piece.slot);
        }
        for (const int earlier : Members(Only(index) - 1)) {
            if (!IsClearlyPlaced(piece, table[earlier])) {
                return Format("too close to call: {0} and {1}", Describe(piece.slot), Describe(table[earlier].slot));
            }
        }
    }
    return table.FreeCards() == 0 ? "no card starts uncovered" : "";
}

std::string CheckTools(const Table& table, Level level) {
    const float leastVisible = IsShowcase(level) ? kLeastVisibleShareInShowcase : kLeastVisibleShare;
    const Set cards = table.Cards();
    for (const int index : Members(table.All() & ~cards)) {
        const Piece& piece = table[index];
        if (piece.kind->ActsWhenFreed() && piece.over == 0) {
            return "would act at once: " + Describe(piece.slot);
        }
        // For a piece without a card, `over` holds just the cards above it. A difference means
        // that it also touches a card below, which it would cover.
        if (piece.kind->isHidden && (piece.touching & cards) != piece.over) {
            return "covers a card unseen: " + Describe(piece.slot);
        }
        if (!piece.kind->isHidden && table.VisibleShare(index) < leastVisible) {
            return "can hardly be seen: " + Describe(piece.slot);
        }
    }
    return "";
}

std::string CheckLocks(const Table& table, const Mechanic& mechanic) {
    const Set gathered = table.Where([](const Piece& piece) { return piece.kind->role == Role::kGathered; });
    // Keys must come free while all locks and gathered pieces are still there, or a lock could
    // wait for a key beneath it. Gathered pieces are tested likewise, since each waits until no
    // card lies on any of its kind.
    if (const Set stuck = (table.Keys() | gathered) & ~table.ReachablePast(table.Locks() | gathered)) {
        return "can't be reached: " + Describe(table[*Members(stuck)].slot);
    }
    if (mechanic.release == Release::kNever) {
        return "";
    }
    if (table.Locks() == 0) {
        return "there is nothing to release";
    }
    const int spare = SizeOf(table.Keys()) - KeysNeeded(table, mechanic);
    if (spare < 0 || (spare > 0 && mechanic.release == Release::kExactKeys)) {
        return Format("there are {0} keys for {1}", SizeOf(table.Keys()), KeysNeeded(table, mechanic));
    }
    // Play would split such a column into more groups than the game has kept tools for.
    const bool goesByColumns = mechanic.release == Release::kKeyPerGroup || mechanic.release == Release::kSharedKeys;
    const Set held = table.Locks() & table.Cards();
    // The counts differ when the held cards of one column fall apart: two that are joined only by
    // a plain card make two clusters in one column.
    if (goesByColumns && table.Clusters(held).size() != table.ColumnsWith(held).size()) {
        return "the held cards of a column don't touch";
    }
    return "";
}

}  // namespace

std::string FindFault(const std::vector<CardInfo>& slots, Level level) {
    const Mechanic& mechanic = MechanicOf(level.turnId);
    // A 65th piece would have no bit, as Only can't shift a 64-bit Set by 64.
    if (slots.size() > kMostPieces) {
        return "too many slots";
    }
    if (std::string fault = CheckNames(slots, mechanic); !fault.empty()) {
        return fault;
    }
    const Table table(slots);
    // All three checks run before the loop starts, so the later ones must cope with a table that
    // an earlier one refuses.
    for (const std::string& fault : {CheckPlaces(table), CheckTools(table, level), CheckLocks(table, mechanic)}) {
        if (!fault.empty()) {
            return fault;
        }
    }
    if (mechanic.holds && !mechanic.holds(table)) {
        return Format("the rule is: {0}", mechanic.rule);
    }
    return FindShowcaseFault(table, level);
}

}  // namespace levelgen
