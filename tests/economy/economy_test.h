#pragma once

#include "support/map_test.h"

/// The base of tests that spend coins, or money on coins.
class EconomyTest : public MapTest {
protected:
    using Shop = platform::ServiceConditions::Shop;

    /// A player on the map, with nothing to interrupt the shopping.
    static ProfileBuilder Shopper(int coins) { return Traveller(8).Coins(coins); }
    /// The launch of this one is the last that the double-coins offer waits for.
    static ProfileBuilder Pauper(int coins = 5) { return Shopper(coins).Flag(Flag::kCountLoadingMinCoins, "29"); }
    static LaunchOptions SecondStoreBuild() {
        return {.prepare = [](platform::HeadlessDevice& device) { device.system.applicationId = "mirevale.amazon"; }};
    }

    platform::ServiceConditions& conditions() { return game().device().serviceConditions; }
    platform::LocalServices& services() { return game().device().services(); }

    void DealTwoCards(const ProfileBuilder& profile) { Deal(Apart({"2_clubs", "9_hearts"}), profile); }

    void Open(std::string_view button, std::string_view dialog) {
        game().Tap(button);
        WaitForDialog(dialog);
    }
    /// Items count from 1, from the left.
    void TapItem(std::string_view store, int item) { game().Tap(Format("{0}/item_{1}/buy", store, item)); }

    /// From the open coin store, up to the shop's question.
    void ChoosePack(int pack) {
        TapItem("StoreCoinsDialog", pack);
        ASSERT_TRUE(game().WaitUntil([this] { return game().CanTap("PurchaseSheet/confirm"); }, 3));
        game().Wait(0.5f);
    }
    /// The same, and on until the coins have come.
    void BuyPack(int pack) {
        const int coins = Profile().m_coins;
        ChoosePack(pack);
        game().Tap("PurchaseSheet/confirm");
        ASSERT_TRUE(game().WaitUntil([coins] { return Profile().m_coins != coins; }, 3));
    }
};
