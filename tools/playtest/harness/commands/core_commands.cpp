/*
 * Adds the script commands that open a dialog and change scene. Both first run frames until a
 * board exists whose scene has finished loading. Neither runs a frame of its own after its
 * request, so what it sets off plays out in the time that later commands spend.
 */
#include "core/core.h"
#include "core/dialogs/info_dialog.h"
#include "harness/harness.h"
#include "harness/script.h"

namespace {

Ref<BaseBoard> ReadyBoard(Harness& game) {
    if (!game.WaitUntil([] { return CurrentBoard() && !CurrentBoard()->m_sceneLoading; }))
        throw HarnessError("no scene has started");
    return CurrentBoard();
}

std::string OpenDialog(Harness& game, const Arguments& arguments) {
    const Ref<Dialog> dialog = ReadyBoard(game)->StartDialog(arguments.Word(0));
    if (!dialog)
        throw HarnessError("there is no such dialog");
    // For a dialog of another kind the second argument is ignored.
    if (const Ref<InfoDialog> info = dialog.As<InfoDialog>())
        info->Init(static_cast<int>(arguments.Number(1)));
    return "";
}

std::string ChangeScene(Harness& game, const Arguments& arguments) {
    ReadyBoard(game)->StartLoadScene("scenes/" + arguments.Word(0), {.needTips = true});
    return "";
}

const bool kRegistered = RegisterCommands({
    {"dialog", "TEMPLATE [TEXT_ID]: opens a dialog that sets itself up, or InfoDialog with a text", 2, &OpenDialog},
    {"scene", "map | game: changes scene behind the tips screen", 1, &ChangeScene},
});

}  // namespace
