/*
 * Plays the roulette dialog inside the running game and compares what the player owns before and
 * after a spin. A test launches a profile with a chosen wait, opens the wheel, taps `spin` and
 * reads the winner from where the sectors stand, so the expected prize comes from the picture and
 * not from the roulette's own state. The price has to be gone while the wheel still turns, and the
 * prize follows after the stop. Later tests break into that path by leaving, quitting or killing
 * the game, and check what the next launch finds.
 */
#include "economy/roulette/roulette.h"

#include "economy/roulette/sector_roulette.h"
#include "economy_test.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr int kPrice = 30;
// What pack 1 of the coin store brings; a pack that lands in mid-spin is added to the expected
// purse with it.
constexpr int kSmallestPack = 20;

/// Coins, hearts, stamina and wild cards, by `TypeReward`.
using Purse = std::array<int, 4>;

class RouletteTest : public EconomyTest {
protected:
    // Holds 100 coins, enough for three spins at 30. The wait is in seconds: 0 makes the next spin
    // free, anything longer makes it cost coins.
    static ProfileBuilder Gambler(double wait) {
        return Traveller(8).Coins(100).Flag("first_launch_roulette").Flag("active_roulette", ToString(wait));
    }

    static Roulette& roulette() { return *App().m_roulette; }
    void OpenWheel() { OpenFeature(roulette(), "RouletteDialog"); }

    // The order has to follow the values of `TypeReward`, because `Plus` uses the type as an
    // index. This is the profile in memory; what has reached the disk shows only after a kill and
    // a relaunch.
    static Purse Owned() {
        return {Profile().m_coins, Profile().m_hearts, static_cast<int>(Profile().m_stamina),
                static_cast<int>(Profile().GetWildCards().size())};
    }

    // The price comes off the coins whatever the prize is. {100, 5, 60, 0} with two JOCKERS, type
    // 3, at a price of 30 gives {70, 5, 60, 2}. An empty prize leaves just the price.
    static Purse Plus(Purse purse, RewardInfo prize, int price) {
        purse.at(static_cast<std::size_t>(prize.m_type)) += prize.m_count;
        purse[0] -= price;
        return purse;
    }

    /// Orders the smallest pack, which the shop delivers that many seconds later, and waits until the map is free.
    /// The delivery writes the profile to the disk. Gives the game time at which it lands.
    double OrderAPackThatLandsIn(float seconds) {
        conditions().deliverySeconds = seconds;
        Open("buy_coins", "StoreCoinsDialog");
        ChoosePack(1);
        game().Tap("PurchaseSheet/confirm");
        // Taken right after the confirming tap, before the wait for the dialogs uses up part of
        // those seconds.
        const double landing = Time::Now() + static_cast<double>(seconds);
        WaitForNoDialog();
        return landing;
    }

    // The winner is the sector whose `prize` node has the greatest y. That changes while the wheel
    // turns, so the answer counts only after the stop.
    Ref<SectorRoulette> SectorUnderPointer() {
        return std::ranges::max(game().Find("wheel")->GetInTree<SectorRoulette>(), {},
                                [](Ref<SectorRoulette> sector) { return sector->node()->Find("prize")->Position().y; });
    }
};

TEST_F(RouletteTest, ItComesWithStaminaAndItsFirstWaitIsNotChargedTheTimeAway) {
    Launch(Traveller(8).WithoutFlag("was_stamina_tutor"));
    EXPECT_FALSE(game().Find("rouletteIcon"));

    Profile().SetFlagYes("was_stamina_tutor");
    // A whole day passes between the two launches, yet the wait is still the full 900 seconds: it
    // begins when the wheel first becomes available, not when the player was last here.
    game().Relaunch(kDay);
    WaitForScene();
    EXPECT_NEAR(roulette().GetTimeRoulette(), 900, 5);

    // Neither a visit to the table nor a relaunch gives time back.
    game().Away(300);
    // Remaining wait plus clock is the moment at which the spin becomes free. It stays the same
    // while the wait runs down, 600 at clock 300 or 590 at clock 310, and would grow if a scene
    // change gave time back.
    const double before = roulette().GetTimeRoulette() + Time::Now();
    WinLevel(8, 1);
    game().Wait(1);
    EXPECT_LT(roulette().GetTimeRoulette() + Time::Now(), before + 0.1);
    // 900 seconds less the 300 away leave at most 600, so this absence ends the wait.
    game().Relaunch(600);
    WaitForScene();
    EXPECT_EQ(Label("rouletteIcon/time"), "Free");
}

TEST_F(RouletteTest, AFreeSpinThenAPaidOneAndADayLaterAFreeOneAgain) {
    Launch(Gambler(0));
    OpenWheel();
    EXPECT_EQ(Label("headerFreeRotation"), "SPIN FREE");
    EXPECT_FALSE(game().Find("advertisingPanel"));

    // The first pass uses up the free spin and starts a day's wait, which is why the second pass
    // has to pay.
    for (const int price : {0, kPrice}) {
        const Purse before = Owned();
        game().Tap("spin");
        game().Wait(2);
        // Both taps fall while the wheel turns and must do nothing. A second charge would show in
        // the purse at once, and a closed dialog would leave no wheel to read the winner from.
        game().Tap("spin");
        game().Tap("close_button");
        EXPECT_EQ(Owned(), Plus(before, {}, price));
        game().Wait(3);
        EXPECT_EQ(Owned(), Plus(before, SectorUnderPointer()->Reward(), price));
        EXPECT_NEAR(roulette().GetTimeRoulette(), kDay, 1);
        EXPECT_EQ(Label("spin/price"), "30");
    }
    game().Wait(2);
    EXPECT_TRUE(game().CanTap("watch_advert"));

    game().Away(kDay);
    game().Wait(1.5f);
    EXPECT_TRUE(game().Find("headerFreeRotation"));
    EXPECT_FALSE(game().Find("advertisingPanel"));
}

TEST_F(RouletteTest, EverySectorPaysWhatStandsUnderThePointerAndGoesDarkAgain) {
    // 5000 coins cover the limit of 100 spins, which cost 3000.
    Launch(Gambler(kDay).Coins(5000));
    OpenWheel();
    Time::SetScale(20);
    std::set<std::string> winners;
    for (int spin = 0; spin < 100 && winners.size() < 8; ++spin) {
        const Purse before = Owned();
        game().Tap("spin");
        // Waits for the prize: the purse differs from "price paid, nothing won" only once it
        // arrives. The price has to be gone when the tap returns, or the condition would hold at
        // once and the next check would fail.
        ASSERT_TRUE(game().WaitUntil([&] { return Owned() != Plus(before, {}, kPrice); }));
        ASSERT_EQ(Owned(), Plus(before, SectorUnderPointer()->Reward(), kPrice));
        winners.insert(SectorUnderPointer()->node()->Name());
    }
    EXPECT_EQ(winners.size(), 8U);
    game().Wait(0.5f);
    for (const std::string& sector : winners) {
        EXPECT_EQ(game().Find(sector)->Find("light")->Alpha(), 0) << sector;
    }
}

TEST_F(RouletteTest, LeavingInTheMiddleOfASpinPaysItOnce) {
    const auto startSpin = [this] {
        Launch(Gambler(kHour));
        OpenWheel();
        const Purse before = Owned();
        game().Tap("spin");
        game().Wait(1);
        return before;
    };
    const Purse before = startSpin();
    game().Away(10);
    game().Wait(5);
    // Worked out once from the first run, and used for the second as well, where no wheel is open
    // after the relaunch.
    const Purse after = Plus(before, SectorUnderPointer()->Reward(), kPrice);
    EXPECT_EQ(Owned(), after);

    startSpin();  // the same seed draws the same sector
    // Quits in order during the spin. The prize has to be in the purse after the start, without a
    // visit to the wheel.
    game().Relaunch();
    EXPECT_EQ(Owned(), after);
    EXPECT_NEAR(roulette().GetTimeRoulette(), kDay, 5);
}

TEST_F(RouletteTest, AfterAKillASpinIsPaidOnceOrNotAtAll) {
    struct Case {
        double wait;         // 0 for a free spin
        bool packMidSpin;    // a late coin pack lands while the wheel turns, and writes the profile to the disk
        bool killAfterStop;  // or else while it turns
    };
    // The pack decides the outcome. Its delivery saves the profile in mid-spin, with the price
    // taken and the prize still owed, so the next start pays the prize. Without it nothing of the
    // spin has reached the disk, and the kill takes back price, prize and new wait together.
    for (const Case& row : {Case{kHour, true, false}, Case{kHour, true, true}, Case{0, true, false},
                            Case{kHour, false, false}, Case{0, false, false}}) {
        SCOPED_TRACE(testing::Message() << "wait " << row.wait << ", pack " << row.packMidSpin << ", after the stop "
                                        << row.killAfterStop);
        const int price = row.wait > 0 ? kPrice : 0;
        // Plays up to the moment of the kill, and gives the purse before the spin. The same seed draws the same sector.
        const auto spin = [&] {
            Launch(Gambler(row.wait));
            const double landing = row.packMidSpin ? OrderAPackThatLandsIn(25) : 0;
            OpenWheel();
            if (row.packMidSpin) {
                // Leaves two seconds to the landing, so that the spin begins first and the pack
                // arrives while the wheel turns.
                game().Wait(static_cast<float>(landing - 2 - Time::Now()));
            }
            Purse before = Owned();
            game().Tap("spin");
            if (row.packMidSpin) {
                before[0] += kSmallestPack;
                // The 2.5 seconds cover the two that are left. Had the wheel stopped first, the
                // prize would be in the purse too and this equality would not come true.
                EXPECT_TRUE(game().WaitUntil([&] { return Owned() == Plus(before, {}, price); }, 2.5f))
                    << "the pack lands while the wheel turns";
            }
            if (row.killAfterStop) {
                // The prize is now in memory, while the disk still holds the profile written when
                // the pack landed.
                EXPECT_TRUE(game().WaitUntil([&] { return Owned() != Plus(before, {}, price); }, 4));
            } else {
                game().Wait(0.5f);
                EXPECT_EQ(Owned(), Plus(before, {}, price)) << "the wheel has stopped";
            }
            return before;
        };
        // A rehearsal that is played to its end, only to learn which prize the seed draws.
        spin();
        game().Wait(5);
        const RewardInfo prize = SectorUnderPointer()->Reward();

        const Purse before = spin();
        // Killed there, killed again right after the start, then quit in order, and killed once more.
        for (int launch = 1; const bool orderly : {false, false, true, false}) {
            orderly ? game().Relaunch() : game().KillAndRelaunch();
            WaitForScene();
            if (row.packMidSpin) {
                EXPECT_EQ(Owned(), Plus(before, prize, price)) << "launch " << launch;
                EXPECT_NEAR(roulette().GetTimeRoulette(), kDay, 60) << "launch " << launch;
            } else {
                EXPECT_EQ(Owned(), before) << "launch " << launch;
                EXPECT_NEAR(roulette().GetTimeRoulette(), row.wait, 60) << "launch " << launch;
            }
            ++launch;
        }
    }
}

// A kill in the middle of a spin leaves its prize in the profile, which the disk may have damaged.
TEST_F(RouletteTest, AtTheStartAfterAKillOnlyAPrizeOfTheWheelIsPaid) {
    // A saved prize counts only if its type and count together stand on the wheel. Otherwise
    // nothing is paid and one error is reported. In both cases the record is cleared and the wait
    // becomes a full day, so the spin is over.
    const struct {
        std::string_view saved;  // type and count
        RewardInfo paid;
    } cases[] = {
        {"0 50", {TypeReward::COINS, 50}},
        {"3 2", {TypeReward::JOCKERS, 2}},
        {"0 -1000", {}},
        {"0 2147483647", {}},
        {"1 99999", {}},
        {"1 50", {}},  // a count of the wheel, for another kind of prize
    };
    Launch(Gambler(kHour));
    const Purse before = Owned();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Launch(Gambler(kHour).Flag("running_roulette_spin", c.saved));
        EXPECT_EQ(Owned(), Plus(before, c.paid, 0));
        EXPECT_NEAR(roulette().GetTimeRoulette(), kDay, 5);
        EXPECT_EQ(SavedFlag("running_roulette_spin"), "");
        EXPECT_THAT(game().TakeErrors(), SizeIs(c.paid.m_count > 0 ? 0 : 1));
    }
}

TEST_F(RouletteTest, WithoutCoinsTheWheelMakesWayForTheStore) {
    Launch(Gambler(kHour).Coins(kPrice - 1));
    OpenWheel();
    game().Tap("spin");
    WaitForDialog("StoreCoinsDialog");
    EXPECT_EQ(game().Find("advertisingPanel")->Alpha(), 0);
    game().Tap("StoreCoinsDialog/close_button");
    WaitForDialog("RouletteDialog");
    EXPECT_TRUE(game().CanTap("watch_advert"));
    EXPECT_THAT(OpenDialogNames(), ElementsAre("RouletteDialog"));
    EXPECT_EQ(Profile().m_coins, kPrice - 1);
    // A spin that had gone through would have set the wait to a day. Here the hour just keeps
    // running.
    EXPECT_LT(roulette().GetTimeRoulette(), kHour);
}

TEST_F(RouletteTest, AdvertsCountTheWaitDownUntilTheSpinIsFree) {
    Launch(Gambler(3 * kHour));
    OpenWheel();
    StartAdvert();
    EXPECT_EQ(Label("rewardTime/count"), "-2h");
    FinishAdvert();
    game().Wait(1.2f);
    // The advert takes two hours off, but the wait slides down instead of jumping: about halfway
    // from three hours to one at this moment, and at one hour when the slide ends.
    EXPECT_NEAR(roulette().GetTimeRoulette(), 2 * kHour, 600);
    game().Wait(1.5f);
    EXPECT_NEAR(roulette().GetTimeRoulette(), kHour, 60);

    StartAdvert();
    FinishAdvert();
    game().Wait(2);
    // The second advert finds about an hour left, and the wait stops at 0 instead of going below.
    // The saved value is there before the dialog changes its header, so leaving during the slide
    // loses nothing.
    EXPECT_EQ(SavedFlag("active_roulette"), "0");
    EXPECT_FALSE(game().Find("headerFreeRotation"));
    game().Wait(2);
    EXPECT_TRUE(game().Find("headerFreeRotation"));
    EXPECT_FALSE(game().Find("advertisingPanel"));
}

}  // namespace
