#pragma once

#include "table/obstacles/card_locker.h"

/// Bubbles last until a sea urchin is found. Then those that lie open burst, and the others go flat and burst when they
/// are freed. Each leaves three new cards.

/// Shows an urchin that has nearly been dug out, unless it shares a column with a bubble. The first shown is the only
/// one.
void CheckNeedShowBubbleMake(Ref<CardLocker> maker);
void StartUnclockBubbleMaker(Ref<CardLocker> maker);
void BurstBubble(Ref<CardLocker> bubble);
Hit HitBubble(Ref<CardLocker> bubble);
