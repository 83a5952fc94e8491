/*
 * Plays levels automatically, many times over, and moves on to the next level when the count runs
 * out. A run starts once the cards are dealt, makes a move whenever its tester's delay has passed,
 * and ends when the table is cleared or no move is left. Ending a run drops the tester, lowers the
 * count in `Globals`, and either plays the level again or reports and loads the next. The mode
 * flags in `Globals` outlive the scene, and `ResumeTest` reads them to start the next run.
 */
#include "table/testers/testers.h"

#include "core/core.h"
#include "table/cards/level_layout.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/scoring/combo.h"
#include "table/testers/cheats.h"
#include "table/testers/tester_moves.h"

#include <numeric>

namespace {

// The delays are in game time, so the time scale shortens them: a pause of 20 at scale 100 lasts
// about 0.2 s of real time, and one of 10 at scale 25 about 0.4 s.
constexpr float kMoveInterval = 1.2f;
constexpr float kLevelTestTimeScale = 100;
constexpr float kLevelTestPause = 20;
constexpr float kFinalTestTimeScale = 25;
constexpr float kFinalTestPause = 10;

float Average(const std::vector<int>& values) {
    const int sum = std::accumulate(values.begin(), values.end(), 0);
    // No values give 0 rather than a division by zero; 3 and 4 give 3.5.
    return values.empty() ? 0 : static_cast<float>(sum) / static_cast<float>(values.size());
}

float GetCardsAverageCountLeft() {
    return Average(Globals.gTestCardsLeftCount);
}

float GetStarsAverageCountCollected() {
    return Average(Globals.gTestStarsCollectedCount);
}

/// The level after this one, by the layouts that exist; none after the game's last.
std::optional<LevelId> NextLevel(const LevelId& level) {
    if (Resources::Exists(LayoutPath(level.m_turnId, level.m_handId + 1))) {
        return LevelId{level.m_turnId, level.m_handId + 1};
    }
    // A missing layout for the next hand means that the turn is over: if turn 3 has no hand 6,
    // hand 5 leads to turn 4, hand 1. A missing first hand fails the assertion and also ends the
    // test.
    if (level.m_turnId < Globals.gLastTurnOnUpdate && myassert(Resources::Exists(LayoutPath(level.m_turnId + 1, 1)))) {
        return LevelId{level.m_turnId + 1, 1};
    }
    return std::nullopt;
}

}  // namespace

bool Tester::Update() {
    m_delayTime -= Time::Delta();
    if (m_delayTime > 0) {
        return false;
    }
    // Set afresh rather than added to, so one long frame never brings several moves at once. A new
    // tester starts at zero and is due on its first update.
    m_delayTime = kMoveInterval;
    return true;
}

void Testers::Load(const Properties& properties) {
    properties.Read("test-label", m_testInfoLabel);
}

bool Testers::IsTesting() {
    return Globals.gTestMode || Globals.gFinalTestMode;
}

void Testers::ResumeTest() {
    if (Globals.gFinalTestMode) {
        FinalTest();
    } else if (Globals.gTestMode) {
        TestLevel();
    }
}

void Testers::SetTesterDelayTime() {
    if (m_finalTester) {
        // Replaces whatever was left of the delay, so repeated calls don't add up.
        m_finalTester->Pause(kFinalTestPause);
    } else if (m_levelTester) {
        m_levelTester->Pause(kLevelTestPause);
    }
}

void Testers::EndRun() {
    // One play can find the table empty more than once; the tester goes with the first.
    if (m_finalTester) {
        CheckNeedEndFinalTest();
    } else if (m_levelTester) {
        CheckNeedEndTest(false);
    }
}

// The level tester

void Testers::TestLevel() {
    // Keeps a second call from replacing the tester in the middle of a run.
    if (m_board.GetState() == GameState::TEST_LEVEL) {
        return;
    }
    Time::SetScale(kLevelTestTimeScale);
    Globals.gNeedPlaySounds = false;
    m_levelTester.emplace();
    m_board.ChangeGameState(GameState::TEST_LEVEL);
    m_testInfoLabel->SetText(Format("Testing: {0} won, {1} lost, {2} to go", Globals.gWinTestCount,
                                    Globals.gLoseTestCount, Globals.gTestCount));
    m_testInfoLabel->node()->SetActive(true);
    m_board.DisableParticles();
}

void Testers::UpdateTestLevelState() {
    if (!m_levelTester || !m_levelTester->Update()) {
        return;
    }
    const TesterMove move = FindCardForLevelTester(m_board);
    if (move == TesterMove::AllCovered) {
        engine::Log("ERROR! WRONG UPPER CARDS COUNT");
        // A broken layout ends the whole test at once: the run isn't counted and no summary is
        // logged, unlike an empty deck, which counts as a loss.
        StopLevelTest();
    } else if (move == TesterMove::DeckEmpty) {
        m_board.ChangeGameState(GameState::LOSE);
        CheckNeedEndTest(true);
    }
}

void Testers::CheckNeedEndTest(bool isLose) {
    ++(isLose ? Globals.gLoseTestCount : Globals.gWinTestCount);
    // The tallies must be taken before the scene is loaded again, while the board still holds the
    // cards that were left.
    Globals.gTestCardsLeftCount.push_back(m_board.cards().Count());
    Globals.gTestStarsCollectedCount.push_back(GetStarsCollectedInTestMode());
    m_levelTester.reset();

    const LevelId& level = m_board.level();
    // With a count of 3, the first two runs load the level again, and the third goes on to the
    // summary.
    if (--Globals.gTestCount > 0) {
        CommonFunctions::LoadLevelForTest(level.m_turnId, level.m_handId);
        return;
    }
    // The summary reads the tallies that `StopLevelTest` clears, so it has to be made first.
    engine::Log(Globals.gTestLevelInfo.emplace_back(Summary()));
    StopLevelTest();
    if (const std::optional<LevelId> next = level.m_isBossFight ? std::nullopt : NextLevel(level)) {
        // `StopLevelTest` has just cleared the flag, and the next level needs it to resume the
        // test. A boss fight has no next level here, so the test ends with it.
        Globals.gTestMode = true;
        CommonFunctions::LoadLevelForTest(next->m_turnId, next->m_handId);
    }
}

/// The run's stars aren't counted, as it skips the level's end.
int Testers::GetStarsCollectedInTestMode() {
    // Banks a combo that is still open before the run is left.
    m_board.combo().ApplyComboScores();
    return 0;
}

std::string Testers::Summary() const {
    if (m_board.level().m_isBossFight) {
        return Format("AVERAGE SCORES COUNT = {0}", Average(Globals.gTestScoresCountForGolem));
    }
    return Format("LEVEL = {0} // WIN COUNT = {1} // LOSE COUNT = {2} // CARDS AVERAGE COUNT LEFT = {3}"
                  " // STARS AVERAGE COUNT COLLECTED = {4}",
                  m_board.level().m_handId, Globals.gWinTestCount, Globals.gLoseTestCount, GetCardsAverageCountLeft(),
                  GetStarsAverageCountCollected());
}

void Testers::StopLevelTest() {
    // Undoes what `TestLevel` set up, and puts the count and tallies back, so that the next level
    // starts from a full count and empty lists.
    m_levelTester.reset();
    m_board.ChangeGameState(GameState::PLAY);
    m_testInfoLabel->node()->SetActive(false);
    Time::SetScale(1);
    Globals.gNeedPlaySounds = true;
    Globals.gTestMode = false;
    Globals.gTestCount = Globals.gDefaultTestCount;
    Globals.gWinTestCount = 0;
    Globals.gLoseTestCount = 0;
    Globals.gTestCardsLeftCount.clear();
    Globals.gTestStarsCollectedCount.clear();
    Globals.gTestScoresCountForGolem.clear();
}

// The final tester

void Testers::FinalTest() {
    if (m_board.GetState() == GameState::FINAL_TEST) {
        return;
    }
    Globals.gFinalTestMode = true;
    // `FindCardForFinalTester` never draws, so without this the run would stall as soon as nothing
    // fitted.
    Globals.gCheatMode = true;
    Globals.gNeedPlaySounds = false;
    Time::SetScale(kFinalTestTimeScale);
    m_finalTester.emplace();
    m_board.ChangeGameState(GameState::FINAL_TEST);
}

void Testers::UpdateFinalTestState() {
    // The order matters: the last call plays a card as it is evaluated, so it may only be reached
    // when a move is due.
    if (m_finalTester && m_finalTester->Update() && FindCardForFinalTester(m_board) == TesterMove::AllCovered) {
        engine::Log(Format("ERROR! WRONG UPPER CARDS COUNT! TURN {0}  HAND {1}", m_board.level().m_turnId,
                           m_board.level().m_handId));
        m_board.ChangeGameState(GameState::LOSE);
        Globals.gCheatMode = false;
    }
}

void Testers::CheckNeedEndFinalTest() {
    // Dropped first, so that a second `EndRun` from the same play finds no tester and can't lower
    // the count twice.
    m_finalTester.reset();
    if (--Globals.gTestCount > 0) {
        // Not at once: the play that cleared the table is still running its checks.
        m_board.Later(0, [this] { m_board.RestartGameBoard(); });
        return;
    }
    m_board.ChangeGameState(GameState::PLAY);
    engine::Log(Format("Level {0} Complete!", m_board.level().m_handId));
    Globals.gNeedPlaySounds = true;
    // Off only until the next level has been dealt, when `FinalTest` turns it on again. The time
    // scale is left as it is between levels.
    Globals.gCheatMode = false;
    Globals.gTestCount = Globals.gDefaultFinalTestCount;

    const std::optional<LevelId> next = NextLevel(m_board.level());
    // This is what carries the test into the next scene; after the last level it is false, and
    // `ResumeTest` starts nothing.
    Globals.gFinalTestMode = next.has_value();
    if (next) {
        CommonFunctions::LoadLevelForTest(next->m_turnId, next->m_handId);
        return;
    }
    Time::SetScale(1);
    // False if the test stopped early because a later turn has no first hand, so completion isn't
    // logged then.
    if (m_board.level().m_turnId == Globals.gLastTurnOnUpdate) {
        engine::Log("Test Complete!");
    }
}

// The tutorial test

void Testers::UpdateTutorialTest() {
    if (Globals.gTutorialTestStarted && !m_tutorialNextLevelLoad &&
        !App().dialogs().GetDialog(DialogTypes::CHARACTERS_DIALOG)) {
        // Set before loading, so that further updates while the scene changes don't skip a level.
        m_tutorialNextLevelLoad = true;
        CommonFunctions::LoadLevelForTestTutorial();
    }
}
