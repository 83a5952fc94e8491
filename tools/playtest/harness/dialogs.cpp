/*
 * Finds the topmost dialog, tells whether it can be used and taps a button that leaves it.
 */
#include "harness/dialogs.h"

#include "core/core.h"
#include "harness/harness.h"

namespace {

// The order is the preference: a dialog that shows both "close" and "take" is left by "close".
constexpr std::string_view kWaysOut[] = {"close_button", "close", "continue",     "button_ok",
                                         "create",       "take",  "to_map_button"};

}  // namespace

Ref<Dialog> TopDialog() {
    const std::vector<Ref<Dialog>>& dialogs = App().dialogs().Dialogs();
    return dialogs.empty() ? Ref<Dialog>() : dialogs.back();
}

bool IsReady(Ref<Dialog> dialog) {
    return dialog->m_isFullShown && !dialog->m_needRemove && !dialog->IsOnClose() && dialog->m_needSckipTime <= 0;
}

bool TapWayOut(Harness& game, Ref<Dialog> dialog) {
    for (const std::string_view name : kWaysOut) {
        // A button that exists but is hidden is passed over, and the search goes on with the next
        // name.
        if (const Ref<Node> button = dialog->node()->Search(name); button && button->IsActiveInTree()) {
            game.Tap(button);
            return true;
        }
    }
    return false;
}
