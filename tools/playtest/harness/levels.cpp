#include "harness/levels.h"

#include "core/core.h"
#include "harness/harness.h"
#include "map/progress_queries.h"
#include "table/game_board.h"

namespace {

constexpr int kTypicalStarsPerLevel = 2;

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

std::vector<Level> AllLevels() {
    std::vector<Level> levels;
    for (int turnId = 1; turnId <= Globals.gLastTurnOnUpdate; ++turnId) {
        for (int handId = 1; handId <= CommonFunctions::GetHandCountInTurn(turnId); ++handId) {
            levels.push_back({turnId, handId});
        }
    }
    return levels;
}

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

int TypicalPlayerLevel(int turnId) {
    int stars = 0;
    for (int turn = 1; turn < turnId; ++turn) {
        stars += kTypicalStarsPerLevel * CommonFunctions::GetHandCountInTurn(turn);
    }
    int level = 0;
    for (int next = CommonFunctions::GetStarsCountByLvlUp(1); next > 0 && next <= stars;) {
        next = CommonFunctions::GetStarsCountByLvlUp(++level + 1);
    }
    return level;
}
