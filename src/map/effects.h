#pragma once

#include "core/common/effect_functions.h"
#include "engine/prelude.h"

/// The small motions that the icons of the map and of its dialogs share.

/// Shows the node, from nothing to scale 1.
inline Tween GrowIn(Ref<Node> node, float seconds, float delay) {
    node->SetActive(true);
    node->SetScale(0);
    return Tween::Scale(node, 1, seconds).Delay(delay).Ease(Ease::OutBack);
}

/// How a picture at scale 1 answers a press.
inline void Dip(Ref<Node> node) {
    CommonFunctions::BlinkSceneObject(node, {1, 1}, {-0.1f, -0.1f}, 0.1f, 0, false);
}
