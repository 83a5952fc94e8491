#pragma once

#include "table/obstacles/card_locker.h"

/// Each fed cloud card sends a puff to a storm cloud. A cloud that has had all its puffs, and lies open, strikes two
/// cards off the table and clears. Its health is the number of puffs still to come.

/// Shares the cloud cards out among the clouds; the last takes what is left over.
void SetHealsForClouds(const GameBoard& board);
Hit HitCloudCard(Ref<CardLocker> cloudCard);
void CheckNeedUnlocClound(Ref<CardLocker> cloud);
Hit HitCloud(Ref<CardLocker> cloud);
