#pragma once

#include "table/obstacles/card_locker.h"

/// A freed ball of lightning leaps through up to four uncovered cards. It goes for energy rock first, which it breaks,
/// then for energy cards and plain ones, which it knocks off the table.

void SetHealsForBallEnergy(const GameBoard& board);
void StartActionBallEnergy(Ref<CardLocker> ball);
/// The first hit charges it, and the second ends it.
Hit HitBallEnergy(Ref<CardLocker> ball);
