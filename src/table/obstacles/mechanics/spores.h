#pragma once

#include "table/obstacles/card_locker.h"

/// A freed puffball bursts, and its spores settle on up to two uncovered cards, which then have to be fed free.

void StartActionSwampCard(Ref<CardLocker> puffball);
