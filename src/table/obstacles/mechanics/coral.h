#pragma once

#include "table/obstacles/card_locker.h"

#include <string>

/// Coral is nibbled away by shoals of fish, one shoal for each point of its health. A shoal swims to the weakest coral,
/// and books its bite as it sets off.

std::string ShowCoral(Ref<CardLocker> coral);
Hit HitCoral(Ref<CardLocker> coral);

std::string ShowFish(Ref<CardLocker> fish);
/// Shows a shoal that has nearly been dug out, or takes it away if the coral needs no more.
void CheckNeedShowFishScoop(Ref<CardLocker> fish);
void MoveFishToCoral(Ref<CardLocker> fish);
