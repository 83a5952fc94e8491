#include "economy/offers/x_coins.h"
#include "economy_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class DoubleCoinsTest : public EconomyTest {
protected:
    static ProfileBuilder WithSavedOffer(int coins, std::string_view record) {
        return Shopper(coins).Flag(Flag::kCountLoadingMinCoins, "30").Flag(Flag::kActiveXCoin, record);
    }
    static double SecondsLeft() { return App().m_xCoins->Info().value_or(XCoinsInfo{}).m_activTime; }

    void ExpectOfferOver() {
        game().Wait(1);
        EXPECT_FALSE(App().m_xCoins->HasRecord());
        EXPECT_FALSE(game().Find("x2Coins"));
        EXPECT_EQ(SavedFlag(Flag::kActiveXCoin), "");
        EXPECT_EQ(SavedFlag(Flag::kCountLoadingMinCoins), "");
    }
};

TEST_F(DoubleCoinsTest, StartsAtTheThirtiethPoorLaunchAndDoublesOnePurchase) {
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
    EXPECT_EQ(Profile().m_coins, 715);
    EXPECT_THAT(Reports(), HasSubstr("buy350coins_addcoins"));
    ExpectOfferOver();
}

TEST_F(DoubleCoinsTest, RunsOnRealTimeWhereverThePlayerIs) {
    Launch(WithSavedOffer(10, "x2^36000.5"));
    game().Relaunch(2 * kHour);
    WaitForScene();
    EXPECT_NEAR(SecondsLeft(), 8 * kHour, 20);

    Profile().Save(false);
    App().m_xCoins->UpdateXCoinTime(kHour);  // an hour in which nothing was saved
    CurrentBoard()->StartLoadScene("scenes/map", {.needFade = false});
    game().Wait(2);
    EXPECT_NEAR(SecondsLeft(), 7 * kHour, 20);
    EXPECT_TRUE(game().CanTap("x2Coins"));

    game().Away(7 * kHour);
    ExpectOfferOver();
}

TEST_F(DoubleCoinsTest, ASavedOfferSleepsWhileThePlayerHasCoins) {
    Launch(WithSavedOffer(21, "x2^3600"));
    Open("buy_coins", "StoreCoinsDialog");
    BuyPack(1);
    EXPECT_EQ(Profile().m_coins, 41);
    EXPECT_EQ(SavedFlag(Flag::kActiveXCoin), "x2^3600");
}

TEST_F(DoubleCoinsTest, WithExactlyTwentyCoinsItRunsWithoutAnIcon) {
    Launch(WithSavedOffer(20, "x2^3600"));
    EXPECT_FALSE(game().Find("x2Coins"));
    player().OpenChapter(8);
    player().CloseDialogs();

    Open("buy_coins", "StoreCoinsDialog");
    BuyPack(1);
    EXPECT_EQ(Profile().m_coins, 60);
}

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
    static ProfileBuilder AtTenthLaunch() { return Traveller(8).Flag(Flag::kCountLoadingGame, "9"); }

    void ListInStores(const std::string& name) {
        game().device().configuration.storePages[name] = {"https://main.example/" + name,
                                                          "https://second.example/" + name};
    }
    void ReopenMap() {
        CurrentBoard()->StartLoadScene("scenes/map", {.needFade = false});
        game().Wait(2);
    }
    const std::vector<std::string>& OpenedLinks() { return game().device().system.openedLinks; }

    static constexpr Vec2 kOutside{-900, -480};
};

TEST_F(InvitationTest, ARatingIsAskedForOnceAMilestone) {
    Launch(Unrated(10));
    WaitForDialog("RateDialog");
    game().Tap(kOutside);
    game().Wait(1);
    game().Tap("RateDialog/close_button");
    WaitForNoDialog();
    EXPECT_EQ(SavedFlag(Flag::kRateGame), "");
    ReopenMap();
    EXPECT_THAT(OpenDialogNames(), IsEmpty());

    for (const int turnId : {9, 20}) {
        Launch(Unrated(turnId));
        EXPECT_THAT(OpenDialogNames(), IsEmpty()) << turnId;
    }
}

TEST_F(InvitationTest, APlayerWhoHasRatedIsNotAskedAgain) {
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
    game().Relaunch();
    WaitForScene();
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
}

TEST_F(InvitationTest, AGameWithoutAnAddressOpensNothing) {
    Launch(AtTenthLaunch());
    WaitForDialog("MoreGamesDialog");
    game().Tap("MoreGamesDialog/quorvel");
    WaitForNoDialog();
    EXPECT_THAT(OpenedLinks(), IsEmpty());
}

}  // namespace
