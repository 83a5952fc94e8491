/*
 * Checks the double-coins offer and the dialogs that invite the player to rate the game or look at
 * others. The offer tests start from a launch count or a saved record, let virtual time pass by
 * playing, leaving or relaunching, and then buy a pack to see whether it is doubled. The
 * invitation tests check when a dialog appears on the map and which link it opens. ReopenMap loads
 * the map scene again within the same launch, as opposed to a relaunch of the game.
 */
#include "economy/offers/x_coins.h"
#include "economy_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

void ReopenMap(Harness& game) {
    CurrentBoard()->StartLoadScene("scenes/map", {.needFade = false});
    game.Wait(2);
}

class DoubleCoinsTest : public EconomyTest {
protected:
    /// The offer is due at this launch, and none has run yet.
    static ProfileBuilder Owed(int coins) { return Shopper(coins).Flag(Flag::kCountLoadingMinCoins, "30"); }
    // The launch count stays at 30 beside the record, so these tests also show that a saved offer
    // wins over one that is merely due.
    static ProfileBuilder WithSavedOffer(int coins, std::string_view record) {
        return Owed(coins).Flag(Flag::kActiveXCoin, record);
    }
    /// The profile was last saved that long before the game starts.
    static std::string SavedAgo(double seconds) {
        // The stamp is in milliseconds: two days ago means kStart - 172800000.
        return ToString(platform::VirtualClock::kStart - std::llround(seconds * 1000));
    }
    // Without a running offer this reads a default XCoinsInfo instead of failing, so tests that
    // need an offer check for its icon or its record as well.
    static double SecondsLeft() { return App().m_xCoins->Info().value_or(XCoinsInfo{}).m_activTime; }
    /// The profile as it would survive a kill.
    XmlElement OnDisk() {
        // Reads only what has been flushed, not what the running game holds in memory. It throws
        // if no profile has reached the disk yet.
        return engine::ParseXml(game().device().store.flushed.at(std::string(User::kStoreKey))).value();
    }

    // An ended offer leaves nothing behind: no record, no icon, and no launch count, so the count
    // has to start anew.
    void ExpectOfferOver() {
        game().Wait(1);
        EXPECT_FALSE(App().m_xCoins->HasRecord());
        EXPECT_FALSE(game().Find("x2Coins"));
        EXPECT_EQ(SavedFlag(Flag::kActiveXCoin), "");
        EXPECT_EQ(SavedFlag(Flag::kCountLoadingMinCoins), "");
    }
};

TEST_F(DoubleCoinsTest, StartsAtTheThirtiethPoorLaunchAndDoublesOnePurchase) {
    // This launch raises the count from 28 to 29, which is one short. The relaunch makes it 30 and
    // the offer begins with a full day.
    Launch(Shopper(15).Flag(Flag::kCountLoadingMinCoins, "28"));
    EXPECT_FALSE(game().Find("x2Coins"));
    game().Relaunch();
    WaitForScene();
    game().Wait(1);
    EXPECT_NEAR(SecondsLeft(), 24 * kHour, 10);

    Open("x2Coins", "StoreCoinsDialog");
    game().Wait(1.5f);
    EXPECT_EQ(Label("item_1/count"), "40");
    EXPECT_EQ(Label("item_5/count"), "2500");  // the packs take turns
    game().Wait(2.5f);
    EXPECT_EQ(Label("item_5/count"), "5000");

    BuyPack(3);
    // 15 + 2 * 350 = 715.
    EXPECT_EQ(Profile().m_coins, 715);
    EXPECT_THAT(Reports(), HasSubstr("buy350coins_addcoins"));
    ExpectOfferOver();
}

TEST_F(DoubleCoinsTest, RunsOnRealTimeWhereverThePlayerIs) {
    // 36000.5 s is about ten hours. Two hours away leave eight, and the tolerance of 20 s covers
    // the time spent loading scenes.
    Launch(WithSavedOffer(10, "x2^36000.5"));
    game().Relaunch(2 * kHour);
    WaitForScene();
    EXPECT_NEAR(SecondsLeft(), 8 * kHour, 20);

    Profile().Save(false);
    App().m_xCoins->UpdateXCoinTime(kHour);  // an hour in which nothing was saved
    // Loading the map again must keep the seven hours held in memory. Going back to the last saved
    // record would give eight.
    CurrentBoard()->StartLoadScene("scenes/map", {.needFade = false});
    game().Wait(2);
    EXPECT_NEAR(SecondsLeft(), 7 * kHour, 20);
    EXPECT_TRUE(game().CanTap("x2Coins"));

    game().Away(7 * kHour);
    ExpectOfferOver();
}

TEST_F(DoubleCoinsTest, ASavedOfferRunsOnWhileThePlayerHasCoins) {
    Launch(WithSavedOffer(21, "x2^3600"));
    // With 21 coins the launches are no longer counted, but the saved hour still runs, and the
    // pack pays 21 + 2 * 20 = 61.
    EXPECT_EQ(SavedFlag(Flag::kCountLoadingMinCoins), "");
    EXPECT_NEAR(SecondsLeft(), kHour, 10);
    Open("x2Coins", "StoreCoinsDialog");
    BuyPack(1);
    EXPECT_EQ(Profile().m_coins, 61);
    ExpectOfferOver();
}

// Time away is taken from an offer that had already begun, not from one that is only owed. The
// first case begins its day now, counts launch 31 and pays 15 + 40. In the second the saved hour
// ran out long ago, so the count restarts at 1 and the pack pays 15 + 20.
TEST_F(DoubleCoinsTest, TwoDaysAwayLeaveAnOwedOfferItsWholeDayAndEndASavedOne) {
    const struct {
        std::string_view saved;      // "" for none
        std::string_view countdown;  // "" for no icon
        std::string_view launches;
        int coinsOfAPack;
    } cases[] = {
        {"", "23 h 59 m", "31", 40},  // begun after the time away
        {"x2^3600", "", "1", 20},     // ran out while the player was away, and the count starts anew
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        ProfileBuilder profile = Owed(15).Attribute("time_stamp", SavedAgo(2 * kDay));
        if (!c.saved.empty()) {
            profile.Flag(Flag::kActiveXCoin, c.saved);
        }
        Launch(profile);
        game().Wait(1);
        EXPECT_EQ(game().Find("x2Coins") ? Label("x2Coins/time") : "", c.countdown);
        EXPECT_EQ(SavedFlag(Flag::kCountLoadingMinCoins), c.launches);

        // Without the icon the store has to be opened by the ordinary button.
        Open(c.countdown.empty() ? "buy_coins" : "x2Coins", "StoreCoinsDialog");
        BuyPack(1);
        EXPECT_EQ(Profile().m_coins, 15 + c.coinsOfAPack);
    }
}

// The offer is due with 20 coins or fewer, while launches are counted only below 20. Once begun, it runs its day.
TEST_F(DoubleCoinsTest, WithTwentyCoinsOrMoreARunningOfferRunsOn) {
    const struct {
        std::string_view story;
        ProfileBuilder profile;
        int coinsLater;  // when the map opens again, an hour later
        double secondsLeft;
    } cases[] = {
        {"restored at a launch that stops the count", WithSavedOffer(20, "x2^7200"), 20, kHour},
        {"begun at a launch that stops the count", Owed(20), 20, kDay - kHour},
        {"the player has come by coins since", WithSavedOffer(10, "x2^7200"), 25, kHour},
    };
    for (const auto& c : cases) {
        for (const bool relaunched : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.story << (relaunched ? ", relaunched" : ", on the map again"));
            Launch(c.profile);
            EXPECT_TRUE(game().Find("x2Coins"));
            // Brings the balance to coinsLater, which adds 15 coins in the last case and nothing
            // in the others.
            Profile().ChangeCoinsCount(c.coinsLater - Profile().m_coins, false);
            if (relaunched) {
                game().Relaunch(kHour);
                WaitForScene();
            } else {
                // Here the game stays alive through the hour, so the offer goes on from memory,
                // while the other branch restores it from the saved profile.
                game().Away(kHour);
                ReopenMap(game());
            }
            EXPECT_NEAR(SecondsLeft(), c.secondsLeft, 10);
            const double before = SecondsLeft();
            game().Wait(30);
            // Thirty seconds must cost thirty. An offer counted down twice after being restored
            // would lose about sixty.
            EXPECT_NEAR(before - SecondsLeft(), 30, 0.5);

            ASSERT_TRUE(game().CanTap("x2Coins"));
            Open("x2Coins", "StoreCoinsDialog");
            BuyPack(1);
            EXPECT_EQ(Profile().m_coins, c.coinsLater + 40);
            ExpectOfferOver();
        }
    }
}

TEST_F(DoubleCoinsTest, AnOfferOwedWithTwentyCoinsOutlivesAQuitOrAKillBeforeTheMap) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        Boot({.profile = Owed(20).Xml()});
        // No map is open yet at this point, so the offer has not been shown when the game ends.
        ASSERT_FALSE(MapBoard::Current());
        if (killed) {
            game().device().store.Flush();  // the start's save has reached the disk, which clears the count
            // Makes sure that the count is really gone from the disk. The offer after the relaunch
            // can then not come from counting launches again.
            ASSERT_EQ(FlagIn(OnDisk(), Flag::kCountLoadingMinCoins), "");
            game().KillAndRelaunch();
        } else {
            game().Relaunch();
        }
        WaitForScene();

        EXPECT_NEAR(SecondsLeft(), kDay, 10);
        ASSERT_TRUE(game().CanTap("x2Coins"));
        Open("x2Coins", "StoreCoinsDialog");
        BuyPack(1);
        EXPECT_EQ(Profile().m_coins, 60);
    }
}

// A record without a time gets a whole new day, while one whose time is not a number is dropped.
// Both are reported once.
TEST_F(DoubleCoinsTest, ADamagedRecordStartsAfreshOrEnds) {
    Launch(WithSavedOffer(10, "x2"));
    EXPECT_NEAR(SecondsLeft(), 24 * kHour, 10);
    EXPECT_THAT(game().TakeErrors(), SizeIs(1));

    Launch(WithSavedOffer(10, "x2^soon"));
    EXPECT_FALSE(App().m_xCoins->HasRecord());
    EXPECT_THAT(game().TakeErrors(), SizeIs(1));
}

class InvitationTest : public EconomyTest {
protected:
    static ProfileBuilder Unrated(int turnId) { return Traveller(turnId).WithoutFlag(Flag::kRateGame); }
    // The launch itself counts, so a stored 9 makes this the tenth.
    static ProfileBuilder AtTenthLaunch() { return Traveller(8).Flag(Flag::kCountLoadingGame, "9"); }

    // Gives the game one address for each store, so a test can tell by the opened link which build
    // chose it.
    void ListInStores(const std::string& name) {
        game().device().configuration.storePages[name] = {"https://main.example/" + name,
                                                          "https://second.example/" + name};
    }
    // The member hides the free function of the same name, so the leading colons are needed to
    // keep it from calling itself.
    void ReopenMap() { ::ReopenMap(game()); }
    const std::vector<std::string>& OpenedLinks() { return game().device().system.openedLinks; }

    static constexpr Vec2 kOutside{-900, -480};
};

TEST_F(InvitationTest, ARatingIsAskedForOnceAMilestone) {
    Launch(Unrated(10));
    WaitForDialog("RateDialog");
    game().Tap(kOutside);
    game().Wait(1);
    // The close button can still be tapped, which shows that the tap outside did not dismiss the
    // dialog.
    game().Tap("RateDialog/close_button");
    WaitForNoDialog();
    // Closing without rating stores no answer, yet opening the map again does not repeat the
    // question.
    EXPECT_EQ(SavedFlag(Flag::kRateGame), "");
    ReopenMap();
    EXPECT_THAT(OpenDialogNames(), IsEmpty());

    for (const int turnId : {9, 20}) {
        Launch(Unrated(turnId));
        EXPECT_THAT(OpenDialogNames(), IsEmpty()) << turnId;
    }
}

TEST_F(InvitationTest, APlayerWhoHasRatedIsNotAskedAgain) {
    // Level 4-4 has no result at first, so winning it at the end is a first win. By then the
    // player has rated, and the win must not raise the flag again.
    Launch(Unrated(5).WithoutFlag("lr_4_4"));
    ListInStores("mirevale");
    Globals.gNeedShowRateDlg = true;
    WaitForDialog("RateDialog");
    game().Tap("RateDialog/rate");
    WaitForNoDialog();
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://main.example/mirevale"));
    EXPECT_EQ(SavedFlag(Flag::kRateGame), "yes");

    WinLevel(4, 4);
    EXPECT_FALSE(Globals.gNeedShowRateDlg);
}

TEST_F(InvitationTest, MoreGamesShowOnEveryTenthLaunchAndOpenTheBuildsStore) {
    Launch(AtTenthLaunch(), SecondStoreBuild());
    ListInStores("brisklet");
    WaitForDialog("MoreGamesDialog");
    game().Tap("MoreGamesDialog/brisklet");
    WaitForNoDialog();
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://second.example/brisklet"));

    ReopenMap();
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
    // This is the eleventh launch, so the dialog stays away.
    game().Relaunch();
    WaitForScene();
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
}

TEST_F(InvitationTest, AGameWithoutAnAddressOpensNothing) {
    Launch(AtTenthLaunch());
    WaitForDialog("MoreGamesDialog");
    // No store page was listed for this game, so the tap closes the dialog without opening a link.
    game().Tap("MoreGamesDialog/quorvel");
    WaitForNoDialog();
    EXPECT_THAT(OpenedLinks(), IsEmpty());
}

}  // namespace
