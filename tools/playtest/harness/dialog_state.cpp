/*
 * Reports the open dialogs by name to the harness state, and an empty list before the game exists.
 */
#include "core/app/game_app.h"
#include "core/dialogs/dialog.h"
#include "core/globals.h"
#include "harness/state.h"

namespace {

/// The names of the open dialogs, the topmost last.
nlohmann::ordered_json DescribeDialogs(Harness& /*game*/) {
    // Names are cut at "(Clone)", so "InfoDialog(Clone)" gives "InfoDialog"; a name without it
    // stays whole.
    auto names = nlohmann::ordered_json::array();
    if (Globals.gGameApp)
        for (const Ref<Dialog>& dialog : Globals.gGameApp->dialogs().Dialogs())
            if (dialog)
                names.push_back(dialog->node()->Name().substr(0, dialog->node()->Name().find("(Clone)")));
    return names;
}

const bool kRegistered = RegisterState("dialogs", &DescribeDialogs);

}  // namespace
