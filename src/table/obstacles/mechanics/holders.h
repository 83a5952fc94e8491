#pragma once

#include "table/obstacles/card_locker.h"

#include <string>

/// Branches lie across cards, and fall off the table as soon as they are freed.

std::string ShowHolder(Ref<CardLocker> holder);
Hit UnlockHolder(Ref<CardLocker> holder);
