/*
 * Runs the golem competition from its stored record to its award, its timeout and its successor. A
 * record is a text of fields split by carets, kept in a profile flag, and results of its levels
 * are saved under names ending in _golem, apart from the ordinary ones. The dialog leads to the
 * levels, their stars fly to a lock, and the opened lock leads to the boss. Relaunch and Away move
 * the clock, since the time left also runs while the game is closed.
 */
#include "map/golem/golem.h"

#include "map/golem/boss_kinds.h"
#include "support/map_test.h"

#include <algorithm>
#include <map>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class GolemTest : public MapTest {
protected:
    /// Three levels, a lock of seven stars, and a golem that one combo beats.
    static std::string Record(double secondsLeft = 10 * kHour, bool fightOpen = false) {
        // The two flags before the time are opposites: 1 and 0 while the lock holds, 0 and 1 once
        // the fight is open. The tail lists the levels as chapter and hand: 2-1, 4-2 and 5-3.
        return Format("Test^stone^7^3^2^6^100^back_golem_stone^150^2^{0}^{1}^{2}^2_1,4_2,5_3", fightOpen ? 0 : 1,
                      fightOpen ? 1 : 0, secondsLeft);
    }

    static ProfileBuilder Hunter(const std::string& record = Record()) {
        return Traveller(8).Hearts(4).Coins(10).Flag("active_golem", record);
    }

    static Golem& golem() { return *App().m_golem; }

    void OpenCompetition() { OpenFeature(golem(), "SelectGolemLevelDialog"); }

    void CloseCompetition() {
        player().Settle();
        game().Tap("SelectGolemLevelDialog/close");
        WaitForNoDialog();
    }

    /// From the open dialog, with three stars, and back to it.
    void WinGolemLevel(int number) {
        // The buttons count from 1 and the list from 0, so hand_3 is entry 2, level 5-3 in the
        // test record. The pair is copied before the tap, as the scene changes after it.
        const GolemLevelInfo level = golem().Info()->m_randomTurnAndHand.at(number - 1);
        PutSmallLayout(level.m_turn, level.m_hand);
        game().Tap(Format("hand_{0}", number));
        WaitForPlay();
        // Stops here if the win failed, so that the test doesn't go on to wait for a button of the
        // end screen.
        ASSERT_NO_FATAL_FAILURE(WinRunningLevel());
        game().Tap("to_map_button");
        WaitForDialog("SelectGolemLevelDialog");
    }

    void ExpectMessage(int textId) { ExpectNote(textId, "SelectGolemLevelDialog"); }
};

TEST_F(GolemTest, ACompetitionIsPlayedToItsAwardAndTheNextComesAnHourLater) {
    Launch(Hunter());
    // Five hearts run up from the ace set later, and the king is never played, so the fight must
    // be won by the combo and not by clearing the board.
    game().device().assets.Put(
        "data/game_board/turns_golem/hand_stone_cards.xml",
        LayoutXml(Apart({"2_hearts", "3_hearts", "4_hearts", "5_hearts", "6_hearts", "king_spades"})));
    OpenCompetition();
    EXPECT_EQ(Label("reward"), "Reward 150 coins");
    // Level 2 is still locked behind level 1, so neither this tap nor the one on the boss may load
    // a scene.
    game().Tap("hand_2");
    game().Tap("boss_place");
    ExpectMessage(2255);
    EXPECT_FALSE(map().m_sceneLoading);

    WinGolemLevel(1);
    // The lock first shows the old number, then falls to 7 - 3 = 4 when the stars have landed.
    EXPECT_EQ(Label("stars_needed"), "7");
    game().Wait(5);
    EXPECT_EQ(Label("stars_needed"), "4");
    game().Relaunch(kHour);
    OpenCompetition();
    WinGolemLevel(2);
    game().Away(kHour);
    player().Settle();
    WinGolemLevel(3);
    ExpectMessage(92);
    EXPECT_EQ(SavedFlag("lr_5_3_golem"), "3");
    // One hour passed in the relaunch and one in the background, which leaves 8 of 10. The margin
    // of 120 seconds covers the time spent playing.
    EXPECT_NEAR(golem().GetTimeActivGolem(), 8 * kHour, 120);

    game().Relaunch();
    OpenCompetition();
    EXPECT_FALSE(game().Find("SelectGolemLevelDialog/star_lock"));
    game().Tap("boss_place");
    WaitForPlay();
    SetOpenCard("ace_clubs");
    PlayCards({"2_hearts", "3_hearts", "4_hearts", "5_hearts", "6_hearts"});
    Draw();
    WaitForDialog("WinCompetitionsDialog");
    game().Tap("continue");
    player().Settle();
    // 10 coins at the start and the award of 150.
    EXPECT_EQ(TopBarValue("coins"), "160");
    // Golem stars don't add to the player's own total, which stays where Traveller set it.
    EXPECT_EQ(SavedFlag("stars"), "60");
    EXPECT_EQ(SavedFlag("lr_5_3"), "3");
    // The results of the competition are wiped when it ends, or the next one could start with
    // levels already won.
    EXPECT_THAT(game().Profile(), Not(HasSubstr("_golem\" value=\"3")));

    // One minute short of the hour there is no icon yet, and the minute spent in the background
    // brings it.
    game().Relaunch(kHour - 60);
    player().Settle();
    EXPECT_FALSE(golem().m_icon);
    game().Away(60);
    OpenCompetition();
    EXPECT_EQ(golem().Info()->m_name, "Old Mudbelly");
    EXPECT_EQ(Label("stars_needed"), "5");
}

TEST_F(GolemTest, TheFirstComesOnceItsTurnsAreLeftBehindAndIsNotChargedEarlierTime) {
    Launch(Traveller(6));
    EXPECT_FALSE(golem().m_icon);

    for (int hand = 1; hand <= 4; ++hand) {
        Profile().SaveLevelResult(6, hand, 3);
    }
    Profile().SetFlagByName(Flag::kLastUnlockTurn, "7");
    // The 100 hours passed before there was a competition, so the new one must start with its full
    // 48.
    game().Relaunch(100 * kHour);
    WaitForScene();
    ASSERT_TRUE(golem().m_icon);
    EXPECT_NEAR(golem().GetTimeActivGolem(), 48 * kHour, 10);
}

TEST_F(GolemTest, ComingBackToTheMapGivesNoTimeBack) {
    Launch(Hunter());
    golem().Info()->m_activeGolemTime -= kHour;  // as if it had run that long without a save
    CurrentBoard()->StartLoadScene(kMapScene);
    WaitForScene();
    // Reading the stored record again on loading the scene would bring the tenth hour back.
    EXPECT_NEAR(golem().GetTimeActivGolem(), 9 * kHour, 10);
}

TEST_F(GolemTest, ATimedOutCompetitionStaysUntilItsDialogIsClosedAndAddedTimeRevivesIt) {
    Launch(Hunter(Record(60, true)).Flag("lr_2_1_golem", "2"));
    OpenCompetition();
    // One second more than the record had left.
    game().Away(61);
    game().Wait(0.5f);
    EXPECT_EQ(Label("reward"), GameText(3043));
    game().Tap("hand_1");
    game().Tap("boss_place");
    EXPECT_FALSE(map().m_sceneLoading);

    // Added time runs onto the clock gradually: 1.25 seconds later about half of the hour is
    // there.
    golem().ChangeTimeActivGolem(kHour, true, {});
    game().Wait(1.25f);
    EXPECT_NEAR(golem().GetTimeActivGolem(), kHour / 2, 60);
    CloseCompetition();
    // Two hours outlast the added one, so the competition has run out again, this time while the
    // game was closed.
    game().Relaunch(2 * kHour);
    OpenCompetition();
    EXPECT_EQ(Label("reward"), GameText(3043));
    CloseCompetition();
    game().Wait(0.5f);
    EXPECT_FALSE(golem().m_icon);
    EXPECT_EQ(SavedFlag("active_golem"), "");
    // Only the competition's own result goes. The ordinary result of the same level stays at 3.
    EXPECT_EQ(SavedFlag("lr_2_1_golem"), "");
    EXPECT_EQ(SavedFlag("lr_2_1"), "3");

    game().Relaunch(kHour + 1);
    OpenCompetition();
    EXPECT_NEAR(golem().GetTimeActivGolem(), 48 * kHour, 10);
}

TEST_F(GolemTest, StarsThatHadNoLockToFlyToAreNotMissedByTheNextCompetition) {
    // With the fight already open there is no star lock, so the three stars won next have no
    // target. If they were still counted as in flight, the next competition would show a wrong
    // number.
    Launch(Hunter(Record(kHour, true)));
    OpenCompetition();
    WinGolemLevel(1);
    game().Away(kHour);
    CloseCompetition();
    game().Away(kHour + 1);
    OpenCompetition();
    EXPECT_EQ(Label("stars_needed"), ToString(golem().Info()->m_unlockStarsCount));
}

TEST_F(GolemTest, EnoughStarsDoNotOpenTheLockWhileALevelIsUnplayed) {
    // The lock is lowered to 6 and two levels with 3 stars each reach it, while 5-3 has no result.
    Launch(Hunter(engine::ReplaceAll(Record(), "^7^", "^6^")).Flag("lr_2_1_golem", "3").Flag("lr_4_2_golem", "3"));
    OpenCompetition();
    game().Wait(3);
    EXPECT_FALSE(game().Find("stars_needed"));
    game().Tap("boss_place");
    ExpectMessage(2255);
}

TEST_F(GolemTest, WhileALevelLoadsTheBossAndCloseTakeNoTaps) {
    Launch(Hunter(Record(10 * kHour, true)));
    PutLayout(Apart({"2_clubs"}), 2, 1);
    OpenCompetition();
    game().Tap("hand_1");
    // The time runs out during the wait below, while the chosen level is still loading. The boss,
    // the close button and the timeout must all leave that start alone.
    golem().Info()->m_activeGolemTime = 0.4;
    game().Tap("boss_place");
    game().Wait(0.5f);
    game().Tap("SelectGolemLevelDialog/close");
    WaitForPlay();
    EXPECT_FALSE(board().level().m_isBossFight);
    // One of four hearts is spent, for the level and not for the boss as well.
    EXPECT_EQ(SavedAttribute("hearts"), "3");
    EXPECT_TRUE(golem().HasRecord());
}

TEST_F(GolemTest, AStartRefusedForWantOfHeartsLeavesTheNextLevelOrdinary) {
    Launch(Hunter(Record(kHour, true)).Hearts(0));
    OpenCompetition();
    // Both kinds of start are refused, and each time the store gives way to the competition dialog
    // again.
    for (const std::string_view start : {"boss_place", "hand_1"}) {
        game().Tap(start);
        WaitForDialog("StoreHeartsDialog");
        player().Settle();
        EXPECT_THAT(OpenDialogNames(), ElementsAre("SelectGolemLevelDialog"));
    }
    Profile().IncHeartsCount(1, true);
    WinLevel(8, 1);
    EXPECT_EQ(SavedFlag("lr_8_1"), "3");
    // A golem mark left over from a refused start would save this ordinary win under the golem
    // name.
    EXPECT_EQ(SavedFlag("lr_8_1_golem"), "");
}

TEST_F(GolemTest, ADamagedRecordGivesWayToANewCompetition) {
    // Each pair spoils one field of the sound record: a name that is a path, a number that is a
    // word or negative, a hand that chapter 4 doesn't have, a level without its hand, or no levels
    // at all.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"^stone^", "^../dialogs/InfoDialog^"},
        {"back_golem_stone", "../../ui/white"},
        {"^100^", "^lots^"},
        {"^150^", "^-150^"},
        {"4_2", "4_9"},
        {"5_3", "5"},
        {"^2_1,4_2,5_3", ""},
    };
    for (const auto& [sound, damaged] : damages) {
        SCOPED_TRACE(damaged);
        Launch(Hunter(engine::ReplaceAll(Record(), sound, damaged)));
        EXPECT_EQ(game().TakeErrors().size(), 1u);
        EXPECT_EQ(golem().Info().value().m_name, "Old Mudbelly");
    }
}

TEST_F(GolemTest, EveryCompetitionFileIsSoundAndOpens) {
    Launch(Traveller(8));
    const std::vector<GolemInfo> competitions = ParseGolemsInfo();
    std::map<std::string, int> filesByBoss;
    // Taken by value, since the levels and the time are filled in below as a started competition
    // would have them.
    for (GolemInfo info : competitions) {
        SCOPED_TRACE(info.m_name);
        ++filesByBoss[info.m_boss];
        EXPECT_THAT(info.m_turnCount, testing::AllOf(testing::Ge(3), testing::Le(5)));
        EXPECT_LT(info.m_turnsRangeMax, Globals.gLastTurnOnUpdate);
        // A level gives at most 3 stars, so a larger number could never be collected.
        EXPECT_LE(info.m_unlockStarsCount, 3 * info.m_turnCount);
        info.m_randomTurnAndHand = GetRandomTurnAndHand(info.m_turnsRangeMin, info.m_turnsRangeMax, info.m_turnCount);
        ASSERT_EQ(std::ssize(info.m_randomTurnAndHand), info.m_turnCount);
        // Finds the first neighbours that don't strictly rise, so reaching the end means the
        // levels are in order and none is drawn twice.
        EXPECT_EQ(std::ranges::adjacent_find(info.m_randomTurnAndHand, std::greater_equal()),
                  info.m_randomTurnAndHand.end());

        info.m_activeGolemTime = kHour;
        // Goes through the text form on purpose, so that each file is also shown to survive saving
        // and reading.
        golem().Info() = FromGolemRecord(ToGolemRecord(info));
        CurrentBoard()->StartLoadScene(kMapScene, {.needFade = false});
        game().Frame();
        OpenCompetition();
        EXPECT_EQ(Label("stars_needed"), ToString(info.m_unlockStarsCount));
        EXPECT_TRUE(game().CanTap(Format("hand_{0}", info.m_turnCount)));
    }
    for (const BossKind& kind : kBossKinds) {
        // A boss without a file is entered here with 0 and fails the check.
        EXPECT_GE(filesByBoss[std::string(kind.name)], 2) << kind.name;
    }
}

}  // namespace
