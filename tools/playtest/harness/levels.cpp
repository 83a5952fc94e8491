#include "harness/levels.h"

#include "core/core.h"
#include "harness/harness.h"
#include "table/game_board.h"

namespace {

bool IsSceneUp() {
    const Ref<BaseBoard> board = Globals.gGameApp ? CurrentBoard() : Ref<BaseBoard>();
    return board && board->Type() != BoardType::LOADING_BOARD && !board->m_sceneLoading;
}

void SkipFirstSteps(int turnId, int handId) {
    User& user = Profile();
    user.SetFlagYes(Flag::kUserWasCreated);
    if (turnId != 1 || handId != 1) {
        user.SaveLevelResult(1, 1, 1);
        user.SetFlagYes(Flag::kStaminaTutor);
    }
}

}  // namespace

void LoadLevel(Harness& game, int turnId, int handId) {
    if (!game.WaitUntil(IsSceneUp)) {
        throw HarnessError("the game has not started");
    }
    SkipFirstSteps(turnId, handId);
    Globals.gClickedTurnId = turnId;
    Globals.gClickedHandId = handId;
    CurrentBoard()->StartLoadScene(kGameScene, {.needFade = false});
    game.Frame();
}

void EnterLevel(Harness& game, int turnId, int handId) {
    LoadLevel(game, turnId, handId);
    const bool wanted = game.WaitUntil([] {
        const Ref<GameBoard> board = GameBoard::Current();
        return board && (board->GetState() == GameState::PLAY || App().dialogs().GetDialogsCount() > 0);
    });
    if (!wanted) {
        throw HarnessError(Format("level {0} of turn {1} did not start", handId, turnId));
    }
}
