/*
 * Sets the cursor as the pointer enters and leaves a node, using the button found in `Awake` to
 * decide whether to react.
 */
#include "core/widgets/pointer_events_controller.h"

#include "core/common/interface_functions.h"

REGISTER_COMPONENT(PointerEventsController);

void PointerEventsController::Awake() {
    // Null is allowed: a node without a button counts as interactable.
    _btn = node()->Get<Button>();
}

void PointerEventsController::OnPointerEnter() {
    if (IsInteractable()) {
        CommonFunctions::SetHandCursor();
    }
}

void PointerEventsController::OnPointerExit() {
    if (IsInteractable()) {
        CommonFunctions::SetDefaultCursor();
    }
}
