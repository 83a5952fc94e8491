#pragma once

#include "engine/prelude.h"

#include <functional>
#include <string>

class Dialog;
class Harness;

/// Follows a story or a tutorial as a player would: reads each bubble and taps on, presses OK, or taps what the step
/// asks for. Does one such thing, and tells whether it did; it does nothing for any other dialog, or while there is
/// nothing to read yet.
bool FollowStoryOrTutorial(Harness& game, Ref<Dialog> dialog);

/// The topmost story or tutorial script that is open, or none.
Ref<Dialog> OpenScript();
/// Its file's name, or "".
std::string OpenScriptName();

/// Follows the topmost script until it has closed, and calls `onPage` once for each bubble or step, when that is in
/// full view. Throws `HarnessError` when none is open, or it doesn't come to its end.
void ReadScript(
    Harness& game, const std::function<void()>& onPage = [] {});
