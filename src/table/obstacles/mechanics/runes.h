#pragma once

#include "table/obstacles/card_locker.h"

#include <string>

/// Runes light up as they are freed. When all of one colour are lit, they fly onto a random uncovered card and play it
/// for the player, whatever its rank.

/// Two or three runes share a colour; more are split in two, in list order.
void SetColorRune(const GameBoard& board);
std::string ShowRune(Ref<CardLocker> rune);
void CheckNeedUnlockRune(Ref<CardLocker> rune);
