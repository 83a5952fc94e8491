/*
 * Turns presses on a row of debug buttons into cheats and test runs. Loading stores the button
 * references in `Globals`, and waking wires the buttons found under the node to one shared
 * handler. That handler compares the pressed button with the stored references, so a button that
 * was not named in the properties does nothing.
 */
#include "table/testers/editor_buttons.h"

#include "core/core.h"
#include "table/game_board.h"
#include "table/scoring/level_end.h"
#include "table/testers/cheats.h"
#include "table/testers/testers.h"

REGISTER_COMPONENT(EditorButtons);

using namespace CommonFunctions;

void EditorButtons::Load(const Properties& properties) {
    properties.Read("cheat", Globals.gCheatButton);
    properties.Read("test-level", Globals.gTestLevelButton);
    properties.Read("pass-turn", Globals.gPassTurnButton);
    properties.Read("pass-level", Globals.gPassLevelButton);
    properties.Read("lose-level", Globals.gLoseLevelButton);
    properties.Read("pass-all", Globals.gPassAllButton);
}

void EditorButtons::Awake() {
    for (const Ref<Button> button : node()->GetInTree<Button>()) {
        WireButton(button, [button] { CheckClickOnEditorButtons(button); });
    }
}

void EditorButtons::CheckClickOnEditorButtons(Ref<Button> currentClickedObj) {
    const Ref<GameBoard> table = GameBoard::Current();
    // On a level, presses count only in `PLAY`, so a running test can't be started again or
    // cheated from here. On the map there is no table, and only the loading check applies.
    if (CurrentBoard()->m_sceneLoading || (table && table->GetState() != GameState::PLAY)) {
        return;
    }
    if (currentClickedObj == Globals.gCheatButton) {
        CheatMode();
        SetButtonTextLabel(currentClickedObj, Globals.gCheatMode ? "Cheat On" : "Cheat Off");
    } else if (currentClickedObj == Globals.gPassTurnButton) {
        PassTurnWithoutStars();
    } else if (currentClickedObj == Globals.gPassLevelButton) {
        CheatWin();
    } else if (currentClickedObj == Globals.gTestLevelButton && table) {
        // `TestLevel` doesn't set this flag itself. Without it `ResumeTest` would not go on with
        // the test after the next deal.
        Globals.gTestMode = true;
        table->testers().TestLevel();
    } else if (currentClickedObj == Globals.gLoseLevelButton && table) {
        table->levelEnd().Lose();
    } else if (currentClickedObj == Globals.gPassAllButton && !table) {
        PassAllLevels();
    }
}
