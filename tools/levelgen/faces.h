#pragma once

#include "dice.h"
#include "rules/table.h"

namespace levelgen {

/// Gives some plain cards fixed faces, so that playing one turns up the next of a run.
///
/// The deck is as short on the last level as on the first, and no large table could be cleared by luck alone. These
/// threads are what makes a level easier or harder without changing its looks: `kindness` is the share of covered cards
/// that go on from the card above.
std::vector<CardInfo> WithThreads(const Table& table, float kindness, Dice& dice);

/// The same for a figure whose cards lie under two others, where there is no telling which goes last: `kindness` is the
/// share of cards that belong to a run through the whole table.
std::vector<CardInfo> WithOneLongRun(const Table& table, float kindness, Dice& dice);

/// Turns up the plain cards that lie just under the free ones, for a level that can be planned ahead.
std::vector<CardInfo> WithSecondLayerUp(const Table& table);

}  // namespace levelgen
