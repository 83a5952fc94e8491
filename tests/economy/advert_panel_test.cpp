/*
 * Checks the panels that offer an advert for a reward, in the chapter dialog, in the competition
 * dialog and on the map. Each test brings up a panel, starts or fakes the advert, and compares the
 * saved coins with what the top bar shows. The two can differ for a while, since coins are
 * credited first and fly to the bar afterwards.
 */
#include "economy/adverts/advertising_manager.h"
#include "economy/adverts/view_ad.h"
#include "map/golem/golem.h"
#include "map/levels/select_level_dialog.h"
#include "support/map_test.h"

namespace {

using Adverts = platform::ServiceConditions::Adverts;

class AdvertPanelTest : public MapTest {
protected:
    // The advert service has to be set up before the launch, so its state goes in through the
    // prepare hook.
    void OpenChapterAt(int turnId, Adverts adverts = Adverts::WORKING) {
        Launch(Traveller(turnId).Coins(10), {.prepare = [adverts](platform::HeadlessDevice& device) {
                   device.serviceConditions.adverts = adverts;
               }});
        player().OpenChapter(turnId);
    }

    bool AdvertStartsOnTap() {
        game().Tap("watch_advert");
        // An advert does not start within the tap itself, so the check polls for up to 0.3 s. A
        // false result means that none began in that time.
        return game().WaitUntil([] { return App().m_adsManager->IsAdsShowNow(); }, 0.3f);
    }
};

TEST_F(AdvertPanelTest, FromTurnFiveAWatchedAdvertFliesThreeCoinsToTheTopBar) {
    OpenChapterAt(4);
    EXPECT_FALSE(game().Find("advertisingPanel"));

    OpenChapterAt(5);
    StartAdvert();
    EXPECT_EQ(Label("rewardCoin/count"), "3");
    FinishAdvert();
    game().Tap("SelectLevelDialog/close");  // the coin outlives the panel
    // The profile already holds 10 + 3 coins while the bar still shows 10, because the bar follows
    // only when the coin lands.
    EXPECT_EQ(SavedAttribute("coins"), "13");
    EXPECT_EQ(TopBarValue("coins"), "10");
    game().Wait(3);
    EXPECT_EQ(TopBarValue("coins"), "13");
    EXPECT_FALSE(game().Find("advertisingPanel"));
}

TEST_F(AdvertPanelTest, AnAdvertThatIsMissingOrCutShortPaysNothing) {
    OpenChapterAt(5, Adverts::UNAVAILABLE);
    game().Wait(2.1f);
    EXPECT_FALSE(AdvertStartsOnTap());
    // The clock stays fully visible while no advert can be had, and is hidden again in the second
    // case, where another advert may start.
    EXPECT_EQ(game().Find("watch_advert/clock")->Alpha(), 1);

    OpenChapterAt(5, Adverts::CLOSING_EARLY);
    StartAdvert();
    ASSERT_TRUE(game().WaitUntil([] { return !App().m_adsManager->IsAdsShowNow(); }));
    game().Wait(5);
    EXPECT_EQ(Profile().m_coins, 10);
    EXPECT_EQ(game().Find("watch_advert/clock")->Alpha(), 0);
    EXPECT_TRUE(AdvertStartsOnTap());
}

TEST_F(AdvertPanelTest, ALeavingPanelTakesNoPressAndTheNextDialogGetsItsOwn) {
    OpenChapterAt(5);
    // The same wait lets a tap start the advert in the next dialog below, so the refusal here
    // comes from the closing.
    game().Wait(2.1f);
    game().Tap("SelectLevelDialog/close");
    game().Tap("watch_advert");
    ASSERT_TRUE(game().WaitUntil([this] { return OpenDialogNames().empty(); }));
    EXPECT_FALSE(App().m_adsManager->IsAdsShowNow());
    // The panel object outlasts its dialog, so the next dialog has to bring up its own working
    // panel beside or after it.
    ASSERT_TRUE(game().Find("advertisingPanel"));

    map().OpenChapter(5);
    game().Wait(2.1f);
    EXPECT_TRUE(AdvertStartsOnTap());
}

TEST_F(AdvertPanelTest, CoinsAreCreditedAtOnceWhenThePanelWentDuringTheAdvert) {
    OpenChapterAt(5);
    StartAdvert();
    App().dialogs().Dialogs().back().As<SelectLevelDialog>()->CloseDialog();  // as a chapter's last star does
    FinishAdvert();
    // With the panel gone no coin has to fly, so the bar is right after 1.1 s.
    game().Wait(1.1f);
    EXPECT_EQ(TopBarValue("coins"), "13");
}

TEST_F(AdvertPanelTest, AnAdvertRevivesATimedOutCompetition) {
    Launch(
        Traveller(8).Coins(10).Flag("active_golem", "Test^stone^7^3^2^6^100^back_golem_stone^150^2^1^0^0^2_1,4_2,5_3"));
    OpenFeature(*App().m_golem, "SelectGolemLevelDialog");
    EXPECT_EQ(Label("reward"), GameText(3043));
    StartAdvert();
    FinishAdvert();
    game().Wait(3);
    EXPECT_EQ(Label("reward"), "Reward 150 coins");
    // The advert buys time instead of coins: the countdown starts again just below an hour and the
    // balance stays at 10.
    EXPECT_THAT(Label("advertisingPanel/time"), testing::StartsWith("59 m"));
    EXPECT_EQ(Profile().m_coins, 10);
}

TEST_F(AdvertPanelTest, TheOlderPanelStaysGreyAndPaysLessEachTime) {
    Launch(Traveller(5).Coins(0));
    const Ref<ViewAd> panel = Instantiate<ViewAd>("advertising/viewAd", map().m_dialogLayer);
    game().Wait(3);
    EXPECT_FALSE(game().Find("view_button")->Get<Button>()->CanClick());
    // These are balances, not rewards: the steps from 0 are 3, 2, 1 and 1. The coins are sent by a
    // direct call because the button cannot be clicked.
    for (const int coins : {3, 5, 6, 7}) {
        panel->FlyCoinToHud();
        EXPECT_EQ(Profile().m_coins, coins);
    }
    panel->CheckNeedHidePanel();
    game().Wait(1);
    // The reference turns false once the panel object has been destroyed.
    EXPECT_FALSE(panel);
}

}  // namespace
