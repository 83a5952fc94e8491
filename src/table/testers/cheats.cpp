/*
 * Gives testers shortcuts that flip debug switches, write results into the profile, or load a
 * scene. Results are written in two ways: StoreBestResults saves three stars for every hand in its
 * range, while WinUnplayedHands touches only hands without a result and adds their stars to the
 * player's count as well. Commands that act on a level in play ask for the current GameBoard and
 * do nothing if there is none.
 */
#include "table/testers/cheats.h"

#include "core/core.h"
#include "table/game_board.h"
#include "table/scoring/level_end.h"
#include "table/scoring/win_dialog.h"
#include "table/testers/testers.h"

#include <algorithm>

namespace CommonFunctions {
namespace {

constexpr int kAllStars = 3;
constexpr int kCheatCoins = 500;
/// The map sets the time scale back when it opens.
constexpr float kHurriedTimeScale = 100;

void HurryToMap() {
    Time::SetScale(kHurriedTimeScale);
    CurrentBoard()->StartLoadScene(kMapScene, {.needTips = true});
}

// Both ends are included, and a range that runs backwards stores nothing. ChangeStarsCount is not
// called here, unlike in WinUnplayedHands.
void StoreBestResults(int firstTurn, int lastTurn) {
    for (int turn = firstTurn; turn <= lastTurn; ++turn) {
        for (int hand = 1; hand <= GetHandCountInTurn(turn); ++hand) {
            Profile().SaveLevelResult(turn, hand, kAllStars);
        }
    }
}

void WinUnplayedHands(int turn, bool needUpdateFlagLevelUpDlg) {
    for (int hand = 1; hand <= GetHandCountInTurn(turn); ++hand) {
        // A hand already won with one star keeps it. Only a result of 0 is replaced, so the three
        // stars added are never counted on top of earlier ones.
        if (Profile().GetLevelResult(turn, hand) == 0) {
            Profile().SaveLevelResult(turn, hand, kAllStars);
            Profile().ChangeStarsCount(kAllStars, needUpdateFlagLevelUpDlg);
        }
    }
}

/// The tutorial test counts hands over the whole map; the level scene counts them within their turn.
int HandWithinTurn(const TutorialTestInfo& level) {
    // Takes off the hands of all earlier turns. If turns 1 and 2 have 5 and 6 hands, hand 13 of
    // the map in turn 3 is 13 - 5 - 6 = 2.
    int hand = level.m_handId;
    for (int turn = 1; turn < level.m_turnId; ++turn) {
        hand -= GetHandCountInTurn(turn);
    }
    return hand;
}

}  // namespace

void CheatMode() {
    Globals.gCheatMode = !Globals.gCheatMode;
}

void DisableColdown() {
    Globals.gNotCooldown = !Globals.gNotCooldown;
}

void BuyCoinsCheat() {
    Profile().ChangeCoinsCount(kCheatCoins, true);
}

void PassCurentHand() {
    if (const Ref<GameBoard> board = GameBoard::Current()) {
        board->levelEnd().PassCurentHand();
    }
}

// Goes straight to the result and the dialog, without LevelEnd. The state is changed before
// anything is paid out, so a second call returns at the check.
void CheatWin() {
    const Ref<GameBoard> board = GameBoard::Current();
    if (!board || board->GetState() == GameState::WIN) {
        return;
    }
    board->ChangeGameState(GameState::WIN);
    if (Globals.gUnlimitedHeartsTime <= 0) {
        Profile().IncHeartsCount(1, true);
    }
    const LevelId& level = board->level();
    // Only the gain over the saved result is added to the star count: a hand saved with 1 star
    // adds 2, and one saved with 3 adds 0.
    const int newStars = kAllStars - level.SavedResult();
    if (std::optional<PlayedLevelInfo>& info = Globals.gLastPlayedLevelInfo) {
        info->m_starsCount = kAllStars;
        // Keeps a larger gain that was recorded before, so winning the same hand again does not
        // wipe it out.
        info->m_newStarsCount = std::max(info->m_newStarsCount, newStars);
        info->m_needOpenDlg = true;
    }
    Profile().ChangeStarsCount(newStars, true);
    Profile().SaveLevelResult(level.m_turnId, level.m_handId, kAllStars, level.m_isGolemHand, level.m_isAdventure);
    board->StartDialog<WinDialog>("WinDialog")->Init(kAllStars, true);
}

void RunFinalTest() {
    if (const Ref<GameBoard> board = GameBoard::Current()) {
        board->testers().FinalTest();
    }
}

void LoadNextHand() {
    if (const Ref<GameBoard> board = GameBoard::Current()) {
        board->ChangeHand();
    }
}

// The globals must be set before the load starts, as the chosen level is passed on only through
// them.
void LoadLevelForTest(int turnId, int handId) {
    Globals.gClickedTurnId = turnId;
    Globals.gClickedHandId = handId;
    CurrentBoard()->StartLoadScene(kGameScene, {.needTips = true});
}

void LoadLevelForTestTutorial() {
    // Each call loads one level and moves the counter on. With three levels, the fourth call loads
    // nothing: it ends the test, restores normal speed and sets the counter to 0 for the next run.
    if (Globals.gTutorialTestCount < std::ssize(Globals.gTutorialLevels)) {
        const TutorialTestInfo& level = Globals.gTutorialLevels[Globals.gTutorialTestCount++];
        LoadLevelForTest(level.m_turnId, HandWithinTurn(level));
    } else {
        Time::SetScale(1);
        Globals.gTutorialTestStarted = false;
        Globals.gTutorialTestCount = 0;
    }
}

void PassTurn() {
    // Read once, before the results are saved, so the lock and the wins concern the same turn.
    const int turn = GetLastAvailableTurn();
    if (IsNeedLockByStars(turn)) {
        SetLastUnlockTurn(turn);
    }
    WinUnplayedHands(turn, false);
    HurryToMap();
}

// The target is left out: going from turn 4 to 7 wins the open hands of 4, 5 and 6. A target at or
// below the last available turn wins nothing, and just opens the map.
void PassTurns(int toTurn) {
    const int lastTurn = Globals.gLastTurnOnUpdate;
    const int target = toTurn == -1 ? lastTurn : std::min(toTurn, lastTurn);
    for (int turn = GetLastAvailableTurn(); turn < target; ++turn) {
        WinUnplayedHands(turn, true);
        SetLastUnlockTurn(lastTurn);
    }
    HurryToMap();
}

// Covers the last available turn alone, and leaves the star count out of it.
void PassTurnWithoutStars() {
    StoreBestResults(GetLastAvailableTurn(), GetLastAvailableTurn());
    HurryToMap();
}

void PassAllLevels() {
    StoreBestResults(GetLastAvailableTurn(), Globals.gLastTurnOnUpdate);
    // Each name makes two keys, such as "knight_collected" and "knight_levelup", the second set to
    // 1. The keys are built from text, so a changed spelling would silently set another flag.
    for (const char* companion : {"knight", "archer", "triton", "beduin", "dwarf"}) {
        Profile().SetFlagYes(Format("{0}_collected", companion));
        Profile().SetIntFlag(Format("{0}_levelup", companion), 1);
    }
    HurryToMap();
}

// Starts from turn 1 instead of the last available one, sets no companion flags, and loads the map
// without speeding up time.
void UnlockAllLevels() {
    StoreBestResults(1, Globals.gLastTurnOnUpdate);
    CurrentBoard()->StartLoadScene(kMapScene, {.needTips = true});
}

}  // namespace CommonFunctions
