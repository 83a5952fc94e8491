#pragma once

#include "engine/prelude.h"

/// Showing and hiding. `FadeIn` and `FadeOut` cancel the node's tweens first, so the last wish always wins.

/// Activates the node and fades it to full alpha, from nothing if it was inactive.
Tween FadeIn(Ref<Node> node, float seconds);
/// Fades an active node out and then deactivates it.
void FadeOut(Ref<Node> node, float seconds);

/// Activates the node and fades it in from nothing, whatever its alpha was. Its other tweens run on.
Tween FadeInFromClear(Ref<Node> node, float seconds);
/// Fades the node out, changes it while it can't be seen, and fades it back in; `seconds` each way.
void FadeThrough(Ref<Node> node, float seconds, Tween::Call change);

/// Fades the node out and then destroys it.
Tween FadeAway(Ref<Node> node, float seconds);
void DestroyLater(Ref<Node> node, float seconds);
