#pragma once

#include "engine/prelude.h"

#include <optional>
#include <string>

class GameBoard;

/// Paces a tester: a move every 1.2 s of game time, and a long pause whenever an obstacle starts to act.
class Tester {
public:
    /// Counts the frame's time down, and tells whether a move is due.
    bool Update();
    void Pause(float seconds) { m_delayTime = seconds; }

private:
    float m_delayTime = 0;
};

using LevelTester = Tester;
using FinalTester = Tester;

/// The automatic testers, which only a debug build can start.
///
/// The level tester plays one level many times and logs how it went; the final tester plays every level twice with
/// every card fitting, to show that each can be cleared. Both then go on to the next level. A tester lives for one run,
/// and the tallies in `Globals` carry a test from scene to scene.
class Testers {
public:
    explicit Testers(GameBoard& board) : m_board(board) {}
    void Load(const Properties& properties);

    /// A level or final test is under way.
    static bool IsTesting();

    void TestLevel();
    void FinalTest();
    /// For when the cards have been dealt: goes on with the test that is under way, if any.
    void ResumeTest();

    void UpdateTestLevelState();
    void UpdateFinalTestState();
    /// In play: the tutorial test goes on to its next level as soon as no story is being told.
    void UpdateTutorialTest();

    /// Gives an obstacle time to finish what it has begun.
    void SetTesterDelayTime();
    /// The table has been cleared while testing.
    void EndRun();

private:
    void CheckNeedEndTest(bool isLose);
    int GetStarsCollectedInTestMode();
    std::string Summary() const;
    void StopLevelTest();
    void CheckNeedEndFinalTest();

    GameBoard& m_board;
    std::optional<LevelTester> m_levelTester;
    std::optional<FinalTester> m_finalTester;
    Ref<Text> m_testInfoLabel;
    bool m_tutorialNextLevelLoad = false;
};
