#pragma once

#include "table/obstacles/card_locker.h"

/// Newts sit on cards, and run over to each strawberry that is freed. One that has eaten as many as it has health
/// leaves the table.

/// Sends the hungriest newt. While all are on their way, the food waits for the check that ends a meal.
void CheckNeedMoveLizzardToFood(Ref<CardLocker> food);
/// Its meal has been booked by then.
Hit HitMovingLizzard(Ref<CardLocker> lizzard);
