#pragma once

#include "table/obstacles/card_locker.h"

/// Stones lock their cards until the hammer is freed. Its blow sends a wave over the table that breaks them all.

/// The hammer's clip deals the blow, by the event "UnlockStonesAction".
Hit HitHammer(Ref<CardLocker> hammer);
/// The wave hits the obstacle of every card, whatever its kind.
void UnlockStoneLockers(GameBoard& board, Vec2 hammerPos);
