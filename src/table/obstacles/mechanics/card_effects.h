#pragma once

#include "table/obstacles/card_locker.h"

/// Obstacles that are bound to special cards: snow to the ice cards, the waterfall to the water cards, and the energy
/// rock to the energy cards. They break when those cards have left the table. The wind helps with the snow.

/// On the early snow turns the last ice card breaks all snow; on the others each heap of ice breaks one drift.
void CheckNeedBreakSnowByTurn(GameBoard& board);
void CheckNeedBreakWaterfall(GameBoard& board);
void CheckNeedBreakCardEnergyClose(GameBoard& board);

/// Blows the snow and the ice off the uncovered cards.
void StartWindAction(Ref<CardLocker> wind);
/// A gale across the whole screen.
void AddWindEffect(GameBoard& board);
