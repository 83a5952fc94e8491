#pragma once

// How a level's button tells the news when the player comes back to it, in a chapter, a competition or an adventure.

#include "core/dialogs/dialog_types.h"
#include "engine/prelude.h"

#include <string_view>
#include <vector>

/// Grows a star that was just won, after the `earlierStars` that are new too, and holds its dialog open meanwhile.
Tween RevealNewStar(Ref<Node> star, int earlierStars, DialogTypes dialog);
/// Pops in the empty slots of a level that was just reached, one by one.
void RevealStarSlots(const std::vector<Ref<Node>>& slots);
/// A copy of a new star, as `StarFlights` takes it.
Ref<Node> CreateFlyingStar(std::string_view templatePath, Ref<Node> parent);
