#pragma once

#include "table/obstacles/card_locker.h"

/// Portals come in pairs of one colour. When both lie open they draw together, and swallow the two uncovered cards
/// nearest to where they meet.

void SetColorCardPortal(GameBoard& board);
void CheckNeedCombinePortal(Ref<CardLocker> portal);
