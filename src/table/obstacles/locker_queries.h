#pragma once

#include "engine/prelude.h"
#include "table/obstacles/card_locker.h"

#include <string_view>
#include <vector>

class Card;
class GameBoard;

/// Questions about where things lie on the table. None of them changes anything.

/// The middle of the smallest upright rectangle round their world positions; the origin when there are none.
Vec2 CenterOf(const std::vector<Ref<Node>>& objects);
Vec2 GetLockersCenterPos(const Lockers& lockers);
/// Where a fire ball would be aimed on the level with that running number: at the obstacle that it brings in, or else
/// at the origin.
Vec2 GetPosToMoveFireball(const GameBoard& board, int handNumber);

struct OverlapOptions {
    bool skipDownSiblingCards = false;
    bool applayLockers = false;  // chains also run through obstacles that lie beside cards
    bool skipUpSiblingCards = false;
    std::string_view forceApplayCardOnlyWithLockerName{};  // only cards under an obstacle of that name
};

/// The cards that overlap this one, directly or through others.
std::vector<Ref<Card>> GetCardsListOverlappedCurrentCard(const GameBoard& board, Ref<Card> card,
                                                         const OverlapOptions& options);
/// The cards that lie on the obstacle, directly or through others.
std::vector<Ref<Card>> GetCardsListOverlappedLocker(Ref<CardLocker> locker);

/// The obstacles among a column's members.
Lockers LockersIn(const std::vector<Ref<Node>>& column);
/// The same, of one kind.
Lockers LockersIn(const std::vector<Ref<Node>>& column, CardLockerType type);
int TotalHealth(const Lockers& lockers);
/// The first of those with the least health above 0, or none.
Ref<CardLocker> WeakestLiving(const Lockers& lockers);
/// The first of those nearest to a world position, or none.
Ref<CardLocker> NearestTo(Vec2 position, const Lockers& lockers);

/// The uncovered cards that an obstacle may seize: at rest, not turning, and under no obstacle but an open one.
std::vector<Ref<Card>> CardsWithinReach(const GameBoard& board);

/// The angle that turns "up" towards `to`, in degrees counterclockwise.
float HeadingTo(Vec2 from, Vec2 to);
