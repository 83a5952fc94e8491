#pragma once

#include "table/obstacles/card_locker.h"

#include <string>

/// A flamingo wakes when it is freed, but won't leave without the others. When the last one is freed, the flock takes
/// off one by one.

void InitFlamingo(Ref<CardLocker> flamingo);
std::string ShowFlamingo(Ref<CardLocker> flamingo);
void RouseFlamingo(Ref<CardLocker> flamingo);
Hit HitFlamingo(Ref<CardLocker> flamingo);
