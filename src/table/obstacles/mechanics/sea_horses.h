#pragma once

#include "table/obstacles/card_locker.h"

/// Sealed scrolls lock their cards until the sea horses are found. These all hide in one hive, one for each scroll; an
/// opened scroll leaves honey on its card, which has to be fed away.

/// Picks one of the layout's hives for the sea horses, and takes the hives away.
void LeaveRandomHive(GameBoard& board);
void StrartUnlockSeaHorse(Ref<CardLocker> seaHorse);
Hit HitClosedScroll(Ref<CardLocker> scroll);
