#pragma once

#include "table/obstacles/card_locker.h"

#include <string>

/// Lizards bask on cards until they have had their snails: one, or two for a young one.

void InitLizzard(Ref<CardLocker> lizard);
std::string ShowLizzard(Ref<CardLocker> lizard);
Hit HitLizzard(Ref<CardLocker> lizard);

/// The meal is booked at once, so a lizard that will have had enough is offered no further snail.
void MoveSnailToLizzard(Ref<CardLocker> snail, Ref<CardLocker> lizard);
