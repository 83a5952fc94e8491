#pragma once

#include "table/obstacles/card_locker.h"

/// Tools that each fly to one target: a broom sweeps the nearest sand, a bee stings the nearest sunflower, and three
/// fed blooms open one great flower.

void MoveBroomToSandCard(Ref<CardLocker> tool);
/// Its health has been booked by then.
Hit HitBloomingFlower(Ref<CardLocker> flower);
