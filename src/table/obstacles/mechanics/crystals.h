#pragma once

#include "table/obstacles/card_locker.h"

#include <string>

/// One hidden hammer strikes all crystals. Those that lie open shatter; a covered one only cracks, and falls apart when
/// it is freed.

std::string ShowCrystal(Ref<CardLocker> crystal);
void CheckBreakCrystals(Ref<CardLocker> crystal);
Hit HitCrystal(Ref<CardLocker> crystal);
Hit HitCrystalHammer(Ref<CardLocker> hammer);
/// Sends a spark from the hammer's head towards each crystal.
void MakeCrystallHammerAction(Ref<CardLocker> hammer);
