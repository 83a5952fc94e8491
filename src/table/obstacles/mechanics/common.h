#pragma once

#include "table/obstacles/card_locker.h"

/// What the mechanics share: the turns that they belong to, and the flight of a tool.

/// A stretch of the road, both ends included.
struct Turns {
    int first = 0;
    int last = 0;

    /// Whether the level lies on it. A boss fight lies on none.
    bool Hold(const GameBoard& board) const;
};

inline constexpr Turns kWaterTurns{26, 30};
inline constexpr Turns kLavaTurns{51, 55};
inline constexpr Turns kSaltTurns{56, 60};
inline constexpr Turns kFrozenTurns{61, 65};

/// Lifts a tool off the table for good: it covers nothing from now on, and taps go through it.
void SetOff(Ref<CardLocker> tool);
/// A move in the world that a restart cancels.
Tween FlyTo(Ref<CardLocker> locker, Vec2 to, float seconds);
/// The time of a tool's straight flight.
float FlightTime(Ref<CardLocker> tool, Vec2 to);
/// Draws it that many orders above everything on the table.
void RaiseAboveTable(Ref<CardLocker> locker, int orders);
