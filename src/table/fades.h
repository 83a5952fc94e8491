#pragma once

#include "engine/prelude.h"

/// Showing and hiding the table's buttons. Each call cancels the node's tweens first, so the last wish always wins.

/// Activates the node and fades it to full alpha, from nothing if it was inactive.
Tween FadeIn(Ref<Node> node, float seconds);
/// Fades an active node out and then deactivates it.
void FadeOut(Ref<Node> node, float seconds);
