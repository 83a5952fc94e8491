/*
 * Runs the whole game on a headless device and checks launching, quitting, lost focus, scene
 * changes and analytics. A test builds a profile, launches with it, then moves the game on by
 * frames or the device clock by itself, and compares the live state with what was saved. Most of
 * the cases turn on time spent away, which has to reach hearts and timed features once, whichever
 * way the game was left. A hand-made feature that sums its seconds makes that time measurable.
 */
#include "core/analytics_bridge.h"
#include "core/app/timed_feature.h"
#include "support/game_test.h"

#include <memory>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using Event = platform::InputEvent::Type;

/// Adds up the time it is given, and stores the sum as a record.
struct Stopwatch : TimedFeature {
    void OnProfileLoaded() override {}
    void OnTimePassed(double seconds) override { total += seconds; }
    // Runs inside a save, so the flag set here has to end up in the very save that is being
    // written. The cast drops the fraction: 3600.5 seconds are stored as 3600.
    void OnProfileSaving(XmlElement&) override { Profile().SetIntFlag("stopwatch", static_cast<int>(total)); }
    bool HasRecord() const override { return false; }

    double total = 0;
};

class AppTest : public GameTest {
protected:
    void LaunchWithHearts(int hearts, std::string_view secondsToNext) {
        Launch(ProfileBuilder().Hearts(hearts).Attribute("hearts_time", secondsToNext));
    }

    // The app's list owns the stopwatch. The reference points at the object, not at its slot in
    // the list, so it outlives growth of the list but not the app.
    Stopwatch& AddStopwatch() {
        return static_cast<Stopwatch&>(*App().m_timedFeatures.emplace_back(std::make_unique<Stopwatch>()));
    }

    // The frame after the push is what lets the game take the event from the queue before the test
    // goes on.
    void Send(Event event) {
        game().device().input.Push({event});
        game().Frame();
    }
};

TEST_F(AppTest, ANewPlayerPaysAHeartAndStartsInTheFirstLevel) {
    // An empty level scene is enough, as the test looks at which level was chosen and what it
    // cost, not at the table.
    Boot({.prepare = [](auto& device) { device.assets.Put("scenes/game.xml", "<scene/>"); }});
    game().Wait(0.1f);

    EXPECT_EQ(Scene::Name(), "scenes/game");
    EXPECT_EQ(Globals.gClickedTurnId, 1);
    EXPECT_EQ(Globals.gClickedHandId, 1);
    EXPECT_EQ(SavedAttribute("hearts"), "4");
    EXPECT_NEAR(Globals.gCurrentTimeToRegenerateHeart, 1800, 1);
}

TEST_F(AppTest, APlayerWithAResultStartsOnTheMapAndLaunchesAreCounted) {
    Launch(ProfileBuilder()
               .WithoutFlag(Flag::kUserWasCreated)
               .Result(1, 1, 2)
               .Coins(19)
               .Flag(Flag::kStartGameCount, "9")
               .Flag(Flag::kFullScreen, "False"));
    EXPECT_EQ(Scene::Name(), "scenes/map");
    // The start counter wraps: 9 becomes 0 on this launch and 1 on the next. The counter for
    // launches with few coins counts at 19 coins and is cleared at the launch that finds 20.
    EXPECT_EQ(SavedFlag(Flag::kStartGameCount), "0");
    EXPECT_EQ(SavedFlag(Flag::kCountLoadingMinCoins), "1");
    EXPECT_FALSE(game().device().screen.IsFullScreen());

    Profile().ChangeCoinsCount(1, false);
    game().Relaunch();
    EXPECT_EQ(SavedFlag(Flag::kStartGameCount), "1");
    EXPECT_EQ(SavedFlag(Flag::kCountLoadingGame), "2");
    EXPECT_EQ(SavedFlag(Flag::kCountLoadingMinCoins), "");
}

// A period is 1800 seconds. After 2000 away, one period gives a heart and the other 200 bring the
// countdown from 600 to 400. After 700 there is no whole period, but the 600 run out, so a heart
// comes and the countdown starts again at 1800.
TEST_F(AppTest, HeartsComeBackWhileTheGameIsClosed) {
    const struct {
        int hearts;
        double secondsAway;
        int heartsAfter;
        double countdownAfter;
    } cases[] = {
        {3, 2000, 4, 400},   // a whole period, and the rest off the countdown
        {3, 700, 4, 1800},   // the countdown ends, and what it overshoots is dropped
        {1, 1e6, 5, 600},    // a full stock leaves the countdown alone
        {7, 4000, 7, 600},   // gifts above the limit stay
        {3, -9000, 3, 600},  // the clock went back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        Boot({.profile = ProfileBuilder().Hearts(c.hearts).Attribute("hearts_time", "600").Xml()});
        game().Relaunch(c.secondsAway);
        game().Wait(0.1f);
        EXPECT_EQ(Profile().m_hearts, c.heartsAfter);
        EXPECT_NEAR(Globals.gCurrentTimeToRegenerateHeart, c.countdownAfter, 0.5);
    }
}

TEST_F(AppTest, TheTopBarCountsDownToTheNextHeart) {
    LaunchWithHearts(4, "63");
    // It shows 61 seconds rather than 63, since the countdown already runs while the launch
    // completes.
    EXPECT_EQ(Label("hearts/timer"), "01:01");
    game().Wait(63);
    EXPECT_EQ(Label("hearts/count"), "5");
    EXPECT_EQ(Label("hearts/timer"), "MAX");
    EXPECT_EQ(SavedAttribute("hearts"), "5");
}

// The sum is 1 for the backward clock, 10800 for the three hours and 1 for the wait, so 10802. A
// second catch-up would show as another 10800. With the stock full, the countdown is set to 0
// here.
TEST_F(AppTest, TimeWithoutFocusIsCaughtUpOnceAndABackwardClockCountsAsASecond) {
    LaunchWithHearts(2, "100");
    const Stopwatch& stopwatch = AddStopwatch();

    game().Away(-500);
    EXPECT_NEAR(stopwatch.total, 1, 0.2);

    game().Away(3 * 3600);
    game().Wait(1);
    EXPECT_NEAR(stopwatch.total, 3 * 3600 + 2, 0.3);
    EXPECT_EQ(Profile().m_hearts, 5);
    EXPECT_EQ(Globals.gCurrentTimeToRegenerateHeart, 0);
}

TEST_F(AppTest, QuittingWithoutFocusKeepsTheTimeAway) {
    LaunchWithHearts(1, "1800");
    AddStopwatch();
    Send(Event::FOCUS_LOST);
    game().device().clock.Advance(3600.5);
    game().Relaunch();

    EXPECT_EQ(Profile().m_hearts, 3);
    // The stopwatch was added by hand to the app that quit, so this record can only come from that
    // app's last save.
    EXPECT_EQ(SavedFlag("stopwatch"), "3600");
}

// The last save hands the time away to the features while the map is already being torn down.
TEST_F(AppTest, FeaturesThatBeginOrEndDuringAQuitWithoutFocusAreSavedAsSuch) {
    Launch(ProfileBuilder()
               .ReachedTurn(30)
               .SeenEverything()
               .Coins(0)
               .Flag(Flag::kCountLoadingMinCoins, "30")
               .Attribute("golem_time_to_generate", "600")
               .Attribute("adventure_time_to_generate", "600"));
    // Without this, the check below that the offer has gone would also pass if it had never been
    // there.
    ASSERT_TRUE(game().Find("x2Coins"));
    Send(Event::FOCUS_LOST);
    // Thirty hours are far beyond the 600 seconds both features still need, so they begin during
    // the quit, while the coins offer ends.
    game().device().clock.Advance(30 * 3600);
    game().Relaunch();
    WaitForScene();

    EXPECT_TRUE(game().Find("golem_icon"));
    EXPECT_TRUE(game().Find("adventureIcon"));
    EXPECT_FALSE(game().Find("x2Coins"));
    EXPECT_EQ(SavedFlag(Flag::kActiveRoulette), "0");
}

TEST_F(AppTest, LosingFocusAgainBeforeTheCatchUpKeepsTheTimeAway) {
    LaunchWithHearts(1, "1800");
    Send(Event::FOCUS_LOST);
    game().device().clock.Advance(3600);
    Send(Event::FOCUS_GAINED);
    // The two absences must add up: 3600 and 1800 seconds make three periods, and 1 heart becomes
    // 4.
    game().Away(1800);
    EXPECT_EQ(Profile().m_hearts, 4);

    game().KillAndRelaunch();
    EXPECT_EQ(Profile().m_hearts, 4) << "losing focus must reach the disk";
}

TEST_F(AppTest, ALongCountdownKeepsPaceWithTheFrames) {
    Launch(ProfileBuilder().Attribute("unlimited_hearts_time", "259200"));
    const double before = Globals.gUnlimitedHeartsTime;
    game().Wait(20);
    // Near 259200 a float moves in steps of 1/64 second. Frames of 1/60 would each be rounded to
    // 1/64, and 20 seconds would shrink to 18.75, hence the narrow tolerance.
    EXPECT_NEAR(before - Globals.gUnlimitedHeartsTime, 20, 0.01);
    EXPECT_FALSE(game().Find("hearts/count"));
}

TEST_F(AppTest, ARecordWrittenDuringASaveDoesNotCauseAnother) {
    Launch();
    AddStopwatch();
    Profile().Save(true);
    game().Frame();
    const std::string written = game().Profile();
    game().Wait(2);
    // The stopwatch gains two seconds during the wait, so a further save would write a different
    // number and show up here.
    EXPECT_EQ(game().Profile(), written);
}

TEST_F(AppTest, ASceneChangeWaitsForTheFadeAndLeavesNothingBehind) {
    Launch();
    const Ref<BaseBoard> oldBoard = CurrentBoard();
    bool calledBack = false;
    // Due after the old scene has gone. If the scene change didn't cancel it, it would run against
    // things that no longer exist.
    Tween::Delayed(Globals.gGameApp, 2, [&] { calledBack = true; });
    oldBoard->StartDialog("WaitDialog");

    oldBoard->StartLoadScene(kMapScene, {.needTips = true, .delay = 0.5f});
    game().Wait(1.4f);
    // The handle tests false once the board is destroyed, so holding it here doesn't keep the
    // board alive. The delay of 0.5 and the fade put that moment between 1.4 and 1.6 seconds.
    EXPECT_TRUE(oldBoard);
    game().Wait(0.2f);
    EXPECT_FALSE(oldBoard);
    WaitForScene();
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
    EXPECT_FALSE(calledBack);
    EXPECT_FALSE(game().Find("tips_logo"));

    CommonFunctions::LoadMapBoard();
    game().Wait(0.5f);
    EXPECT_TRUE(game().Find("tips_logo")) << "once built, the tips screen is on every fade";
}

TEST_F(AppTest, ReportsReachAnalyticsExceptInTheSecondStoresBuild) {
    const auto finishLevel = [] {
        Globals.gSpendItemsInLevel["undo"] = 2;
        AnalyticsBridge::EndProgressionEvent(7, 3, true, 2, true);
        // Reporting a level empties its list of spent items, or they would be counted again for
        // the next one. The second launch checks that this happens even when nothing is reported.
        EXPECT_THAT(Globals.gSpendItemsInLevel, IsEmpty());
    };
    Launch();
    finishLevel();
    EXPECT_THAT(Reports(), AllOf(HasSubstr(R"("parameters":{"coins":50,"hearts":5})"),
                                 HasSubstr(R"("7_3_golem","success":true,"earned":{"stars":2},"spent":{"undo":2})")));

    Launch({}, {.prepare = [](auto& device) { device.system.applicationId = "mirevale.amazon"; }});
    finishLevel();
    EXPECT_THAT(Reports(), IsEmpty());
}

}  // namespace
