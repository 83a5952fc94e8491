#pragma once

#include "table/obstacles/card_locker.h"

/// A freed islet keels over and falls through the table, knocking off the uncovered cards in its way.

/// Taps on the table wait until it has gone.
void UnlockFlyingRocksAction(Ref<CardLocker> rocks);
