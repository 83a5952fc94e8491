#pragma once

#include "table/obstacles/card_locker.h"

#include <string>

/// A geyser's jet covers a tall stack of cards. Each freed stone drops into its mouth and lowers it, and the last one
/// plugs it. Its health is the number of stones still to come.

void SetGeyserHealthOnStart(const GameBoard& board);
void InitGeyser(Ref<CardLocker> geyser);
std::string ShowGeyser(Ref<CardLocker> geyser);
Hit HitGeyser(Ref<CardLocker> geyser);
void MoveStoneToGeyser(Ref<CardLocker> stone);
/// Turns the uncovered cards that the geyser touches face down again.
void CloseUperCardLockGeyser(const GameBoard& board);
