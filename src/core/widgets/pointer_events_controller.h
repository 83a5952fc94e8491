#pragma once

#include "engine/prelude.h"

/// Shows the hand cursor while the pointer is over its node, unless the node's button is switched off.
class PointerEventsController final : public Component {
    void Awake() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

    bool IsInteractable() const { return !_btn || _btn->IsInteractable(); }

    Ref<Button> _btn;
};
