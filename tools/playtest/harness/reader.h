#pragma once

#include "engine/prelude.h"

class Dialog;
class Harness;

/// Follows a story or a tutorial as a player would: reads each bubble and taps on, presses OK, or taps what the step
/// asks for. Does one such thing, and tells whether it did; it does nothing for any other dialog, or while there is
/// nothing to read yet.
bool FollowStoryOrTutorial(Harness& game, Ref<Dialog> dialog);
