/*
 * Shows and hides nodes by tweening their alpha, and hangs what must follow, such as deactivating
 * or destroying, on the end of the tween.
 */
#include "core/common/fades.h"

Tween FadeIn(Ref<Node> node, float seconds) {
    Tween::CancelAllOf(node);
    // A node that is still active keeps its alpha, so a fade-in that interrupts a fade-out goes on
    // from, say, 0.4 without a jump.
    if (!node->IsActive()) {
        node->SetAlpha(0);
        node->SetActive(true);
    }
    return Tween::Alpha(node, 1, seconds);
}

void FadeOut(Ref<Node> node, float seconds) {
    Tween::CancelAllOf(node);
    if (node->IsActive()) {
        Tween::Alpha(node, 0, seconds).OnComplete([node] { node->SetActive(false); });
    }
}

Tween FadeInFromClear(Ref<Node> node, float seconds) {
    node->SetActive(true);
    node->SetAlpha(0);
    return Tween::Alpha(node, 1, seconds);
}

void FadeThrough(Ref<Node> node, float seconds, Tween::Call change) {
    // `change` runs between the two tweens, at alpha 0, and must be callable then, so it is moved
    // into the closure.
    Tween::Alpha(node, 0, seconds).OnComplete([node, seconds, change = std::move(change)] {
        change();
        Tween::Alpha(node, 1, seconds);
    });
}

Tween FadeAway(Ref<Node> node, float seconds) {
    return Tween::Alpha(node, 0, seconds).OnComplete([node] { node->Destroy(); });
}

void DestroyLater(Ref<Node> node, float seconds) {
    Tween::Delayed(node, seconds, [node] { node->Destroy(); });
}
