/*
 * Checks the advert manager itself, for rewarded and interstitial adverts, once for each of the
 * two store builds. Watch shows a rewarded advert and lets time pass, Close ends it, and m_rewards
 * counts how often the reward callback ran.
 */
#include "economy/adverts/advertising_manager.h"
#include "economy_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Adverts = platform::ServiceConditions::Adverts;

/// The parameter tells whether this is the second store's build.
class AdvertTest : public EconomyTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { Launch(Shopper(50), GetParam() ? SecondStoreBuild() : LaunchOptions{}); }

    static AdvertisingManager& adverts() { return *App().m_adsManager; }
    AdvertisingManager::Action Reward() {
        return [this] { ++m_rewards; };
    }

    void Watch(float seconds) {
        // Loading takes time, so this waits up to 3 s. A failed assertion leaves only this helper,
        // and the test itself goes on.
        ASSERT_TRUE(game().WaitUntil([] { return adverts().IsRewardedAdReady(); }, 3));
        adverts().ShowRewardedAds(Reward());
        game().Wait(seconds);
    }
    void Close() {
        game().Tap("close_advert");
        game().Wait(0.1f);
    }

    int m_rewards = 0;
};

TEST_P(AdvertTest, PaysOnClosingWhenWatchedToTheEnd) {
    for (int watched = 0; watched < 2; ++watched) {
        Watch(6);
        // Watching to the end is not enough: the count must still be the old one until the advert
        // is closed.
        EXPECT_EQ(m_rewards, watched);
        Close();
        EXPECT_EQ(m_rewards, watched + 1);
    }
    // The build decides which of the two advert services is used, and the other must not be
    // touched.
    EXPECT_EQ(services().primaryAdverts.TimesShown(), GetParam() ? 0 : 2);
    EXPECT_EQ(services().secondaryAdverts.TimesShown(), GetParam() ? 2 : 0);
    if (GetParam()) {
        EXPECT_THAT(Reports(), IsEmpty());
    } else {
        EXPECT_THAT(Reports(), HasSubstr("start_show_ad"));
    }
}

TEST_P(AdvertTest, ClosedEarlyItPaysNothingNowOrLater) {
    Watch(4);
    Close();
    conditions().adverts = Adverts::CLOSING_EARLY;
    Watch(6);
    EXPECT_FALSE(game().Find("HouseAdvert"));
    EXPECT_EQ(m_rewards, 0);

    conditions().adverts = Adverts::WORKING;
    bool closed = false;
    // An interstitial runs its own callback on closing. It must not set off a reward left over
    // from the two unpaid adverts before it.
    adverts().ShowInterstitialAds([&] { closed = true; });
    game().Wait(1);
    Close();
    EXPECT_TRUE(closed);
    EXPECT_EQ(m_rewards, 0);
}

TEST_P(AdvertTest, HoldsTheDialogsBehindItOnlyWhileItShows) {
    Open("options_button", "OptionsDialog");
    Watch(1);
    EXPECT_FALSE(game().CanTap("OptionsDialog/close_button"));
    // Hiding the dialog during the advert must not take effect: it is still open afterwards and
    // closes by its own button.
    App().dialogs().Dialogs().back()->HideDialog();
    game().Wait(1);
    Close();
    game().Wait(1);
    EXPECT_THAT(OpenDialogNames(), ElementsAre("OptionsDialog"));

    game().Tap("OptionsDialog/close_button");
    WaitForNoDialog();
}

TEST_P(AdvertTest, OneThatFailedToLoadIsNotShown) {
    Watch(1);
    // Set while the first advert still shows, so that the next one to load meets the failing
    // service.
    conditions().adverts = Adverts::FAILING;
    Close();
    game().Wait(2);
    EXPECT_FALSE(adverts().IsRewardedAdReady());
    adverts().ShowRewardedAds(Reward());
    game().Wait(0.5f);
    EXPECT_FALSE(adverts().IsAdsShowNow());
    EXPECT_FALSE(game().Find("HouseAdvert"));
}

// Bool() yields false and true, and the lambda turns them into readable suffixes for the test
// names.
INSTANTIATE_TEST_SUITE_P(, AdvertTest, testing::Bool(),
                         [](const auto& build) { return build.param ? "SecondStore" : "MainStore"; });

}  // namespace
