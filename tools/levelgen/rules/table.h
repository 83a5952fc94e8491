#pragma once

#include "rules/pieces.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace levelgen {

/// Some of a table's pieces, one bit for each.
using Set = std::uint64_t;
inline constexpr int kMostPieces = 64;

constexpr Set Only(int piece) {
    return Set{1} << piece;
}

constexpr int SizeOf(Set set) {
    return std::popcount(set);
}

/// The pieces of a set, lowest first: `for (const int piece : Members(set))`.
class Members {
public:
    explicit Members(Set set) : m_rest(set) {}

    Members begin() const { return *this; }
    Members end() const { return Members(0); }
    int operator*() const { return std::countr_zero(m_rest); }
    void operator++() { m_rest &= m_rest - 1; }
    bool operator==(const Members&) const = default;

private:
    Set m_rest;
};

struct Piece {
    CardInfo slot;
    const PieceKind* kind = nullptr;
    engine::Box box;
    Set touching = 0;
    Set over = 0;    // what lies on it
    Set burden = 0;  // all that must go before it is free
};

/// A layout as what lies on what, by the game's rule: a piece covers an earlier one that it touches, except that an
/// obstacle without a card never covers another.
class Table {
public:
    /// At most `kMostPieces` slots, all with known names.
    explicit Table(std::vector<CardInfo> slots);

    /// In the order in which the game makes them.
    const std::vector<Piece>& Pieces() const { return m_pieces; }
    const Piece& operator[](int piece) const { return m_pieces[piece]; }
    std::vector<CardInfo> Slots() const;

    template <class Test>
    Set Where(Test test) const {
        Set set = 0;
        for (int piece = 0; piece < static_cast<int>(m_pieces.size()); ++piece) {
            set |= test(m_pieces[piece]) ? Only(piece) : 0;
        }
        return set;
    }
    Set All() const;
    Set Cards() const;
    Set Keys() const;
    Set Locks() const;
    Set Named(std::string_view image) const;
    /// The cards that can be played or fed at the start.
    Set FreeCards() const;
    /// What can be freed while all of `staying` stays.
    Set ReachablePast(Set staying) const;

    /// `within`, split into the parts whose pieces touch.
    std::vector<Set> Clusters(Set within) const;
    /// The game's columns that hold any of `pieces`.
    std::vector<Set> ColumnsWith(Set pieces) const;
    /// The share of a piece that nothing is drawn over.
    float VisibleShare(int piece) const;
    /// The middle of the box round the pieces' centres.
    engine::Vec2 CenterOf(Set pieces) const;

private:
    std::vector<Piece> m_pieces;
};

}  // namespace levelgen
