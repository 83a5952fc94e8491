/*
 * Turns a layout into sets of pieces that touch and cover each other, and answers questions about
 * them. The constructor works out touching and covering once, and most queries just combine the
 * resulting bit sets. A piece's number is its place in creation order, so of two that touch, the
 * higher number lies above. No method changes the pieces afterwards.
 */
#include "rules/table.h"

#include "table/cards/level_layout.h"

#include <algorithm>

namespace levelgen {

Table::Table(std::vector<CardInfo> slots) {
    for (CardInfo& slot : InCreationOrder(std::move(slots))) {
        // Kind and box are read from the slot before it is moved away. BoxOf dereferences its
        // lookup, so unknown names must be turned away before a Table is built.
        const PieceKind* kind = PieceKindOf(slot.m_cardName);
        const engine::Box box = BoxOf(slot);
        m_pieces.push_back({std::move(slot), kind, box});
    }
    const int count = static_cast<int>(m_pieces.size());
    // Goes from the top down, so that the burden of `above` is complete when it is passed on. With
    // 2 on 1 and 1 on 0, piece 1 gets {2} first and piece 0 then gets {1, 2}, even if 2 doesn't
    // touch 0.
    for (int low = count - 1; low >= 0; --low) {
        Piece& below = m_pieces[low];
        for (int high = low + 1; high < count; ++high) {
            Piece& above = m_pieces[high];
            if (!below.box.Touches(above.box)) {
                continue;
            }
            below.touching |= Only(high);
            above.touching |= Only(low);
            if (below.kind->HasCard() || above.kind->HasCard()) {
                below.over |= Only(high);
                below.burden |= Only(high) | above.burden;
            }
        }
    }
}

std::vector<CardInfo> Table::Slots() const {
    std::vector<CardInfo> slots;
    for (const Piece& piece : m_pieces) {
        slots.push_back(piece.slot);
    }
    return slots;
}

Set Table::All() const {
    return Where([](const Piece&) { return true; });
}

Set Table::Cards() const {
    return Where([](const Piece& piece) { return piece.kind->HasCard(); });
}

Set Table::Keys() const {
    return Where([](const Piece& piece) { return piece.kind->isKey; });
}

Set Table::Locks() const {
    return Where([](const Piece& piece) { return piece.kind->IsLock(); });
}

Set Table::Named(std::string_view image) const {
    return Where([image](const Piece& piece) { return piece.kind->image == image; });
}

Set Table::FreeCards() const {
    return Where([](const Piece& piece) { return piece.over == 0; }) & Cards() & ~Locks();
}

// Tests only what lies above a piece, so members of `staying` can themselves be in the result.
Set Table::ReachablePast(Set staying) const {
    return Where([staying](const Piece& piece) { return (piece.burden & staying) == 0; });
}

std::vector<Set> Table::Clusters(Set within) const {
    std::vector<Set> clusters;
    while (within != 0) {
        Set cluster = Only(*Members(within));
        // Grows until a round adds nothing, so pieces joined only through others still end up in
        // one cluster.
        for (Set before = 0; before != cluster;) {
            before = cluster;
            for (const int piece : Members(before)) {
                cluster |= m_pieces[piece].touching & within;
            }
        }
        clusters.push_back(cluster);
        within &= ~cluster;
    }
    return clusters;
}

std::vector<Set> Table::ColumnsWith(Set pieces) const {
    std::vector<Set> columns = Clusters(All());
    std::erase_if(columns, [pieces](Set column) { return (column & pieces) == 0; });
    return columns;
}

float Table::VisibleShare(int piece) const {
    constexpr float kSamples[] = {-0.8f, -0.4f, 0, 0.4f, 0.8f};
    const engine::Box& box = m_pieces[piece].box;
    // Keeps the numbers from `piece` up: for piece 2 the mask drops bits 0 and 1. It starts from
    // `touching`, not `over`, so that obstacles drawn over obstacles count too.
    const Set above = m_pieces[piece].touching & ~(Only(piece) - 1);
    int seen = 0;
    for (const float x : kSamples) {
        for (const float y : kSamples) {
            const Vec2 point = box.center + box.halfX * x + box.halfY * y;
            bool hidden = false;
            for (const int other : Members(above)) {
                hidden = hidden || m_pieces[other].box.Contains(point);
            }
            seen += !hidden;
        }
    }
    return static_cast<float>(seen) / (std::size(kSamples) * std::size(kSamples));
}

Vec2 Table::CenterOf(Set pieces) const {
    // Starts inside out, so that the first centre sets both corners.
    engine::Rect bounds{{1e6f, 1e6f}, {-1e6f, -1e6f}};
    for (const int piece : Members(pieces)) {
        const Vec2 at = m_pieces[piece].box.center;
        bounds.min = {std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)};
        bounds.max = {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)};
    }
    return bounds.Center();
}

}  // namespace levelgen
