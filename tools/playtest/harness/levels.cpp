/*
 * Takes the game straight to a level or boss fight without the map, and estimates what a player
 * has earned by a given turn. Entering waits for a loaded scene, writes the choice into the game's
 * globals or golem, then loads the table and waits until the player is wanted. That order matters,
 * because loading the table reads the chosen turn and hand from the globals.
 */
#include "harness/levels.h"

#include "core/core.h"
#include "harness/harness.h"
#include "map/golem/golem.h"
#include "map/progress_queries.h"
#include "table/game_board.h"

namespace {

// A loading board is a board too, so its type is ruled out before the loading flag counts.
bool IsSceneUp() {
    const Ref<BaseBoard> board = Globals.gGameApp ? CurrentBoard() : Ref<BaseBoard>();
    return board && board->Type() != BoardType::LOADING_BOARD && !board->m_sceneLoading;
}

void SkipFirstSteps(int turnId, int handId) {
    User& user = Profile();
    user.SetFlagYes(Flag::kUserWasCreated);
    // Level 1 of turn 1 keeps its first-time state. For another, such as level 2 of turn 1, the
    // first level is recorded and the stamina tutorial is marked as seen.
    if (turnId != 1 || handId != 1) {
        user.SaveLevelResult(1, 1, 1);
        user.SetFlagYes(Flag::kStaminaTutor);
    }
}

void WaitForStart(Harness& game) {
    if (!game.WaitUntil(IsSceneUp)) {
        throw HarnessError("the game has not started");
    }
}

void LoadTable(Harness& game) {
    SkipFirstSteps(Globals.gClickedTurnId, Globals.gClickedHandId);
    CurrentBoard()->StartLoadScene(kGameScene, {.needFade = false});
    // Lets the game take up the request before a caller starts testing the board.
    game.Frame();
}

bool IsPlayerWanted() {
    const Ref<GameBoard> board = GameBoard::Current();
    // An open dialog counts as well, since a level may begin with one before play starts.
    return board && (board->GetState() == GameState::PLAY || App().dialogs().GetDialogsCount() > 0);
}

}  // namespace

std::vector<Level> AllLevels() {
    std::vector<Level> levels;
    // Turns and hands both count from 1 and include their last number.
    for (int turnId = 1; turnId <= Globals.gLastTurnOnUpdate; ++turnId) {
        for (int handId = 1; handId <= CommonFunctions::GetHandCountInTurn(turnId); ++handId) {
            levels.push_back({turnId, handId});
        }
    }
    return levels;
}

void LoadLevel(Harness& game, int turnId, int handId) {
    WaitForStart(game);
    Globals.gClickedTurnId = turnId;
    Globals.gClickedHandId = handId;
    LoadTable(game);
}

void EnterLevel(Harness& game, int turnId, int handId) {
    LoadLevel(game, turnId, handId);
    if (!game.WaitUntil(IsPlayerWanted)) {
        throw HarnessError(Format("level {0} of turn {1} did not start", handId, turnId));
    }
}

void EnterBossFight(Harness& game, GolemInfo competition) {
    constexpr double kDay = 24 * 3600;
    WaitForStart(game);
    // The competition is a copy, so the time, the open battle and the drawn levels set here don't
    // reach the caller's.
    competition.m_activeGolemTime = kDay;
    competition.m_battleAvailable = true;
    competition.m_randomTurnAndHand =
        GetRandomTurnAndHand(competition.m_turnsRangeMin, competition.m_turnsRangeMax, competition.m_turnCount);
    // The golem must hold this competition before the fight starts from it.
    App().m_golem->Info() = competition;
    App().m_golem->StartBossFight();
    LoadTable(game);
    if (!game.WaitUntil(IsPlayerWanted)) {
        throw HarnessError(Format("the fight against {0} did not start", competition.m_name));
    }
}

int TypicalStarTotal(int turnId) {
    int stars = 0;
    // The turn itself is left out: turn 3 adds up turns 1 and 2, and turn 1 gives 0.
    for (int turn = 1; turn < turnId; ++turn) {
        stars += kTypicalStarsPerLevel * CommonFunctions::GetHandCountInTurn(turn);
    }
    return stars;
}

int TypicalPlayerLevel(int turnId) {
    const int stars = TypicalStarTotal(turnId);
    int level = 0;
    // Climbs while the next threshold is reached: with thresholds 5, 12 and 20, 14 stars give
    // level 2. A threshold of zero or less ends the climb, which would otherwise go on forever
    // where the game has no further level.
    for (int next = CommonFunctions::GetStarsCountByLvlUp(1); next > 0 && next <= stars;) {
        next = CommonFunctions::GetStarsCountByLvlUp(++level + 1);
    }
    return level;
}
