/*
 * Checks that paying for coins credits the right amount exactly once, even when the game is
 * killed, the save fails or the delivery comes late. Tests open the coin store, choose a pack and
 * answer the shop's question, then compare the coins, the purchase records and the orders the shop
 * still holds open. An order should close only after its coins have been saved, and the tests on
 * kills and failed saves rely on that order of events.
 */
#include "economy/store/store_functions.h"
#include "economy_test.h"

#include <array>

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class PurchaseTest : public EconomyTest {
protected:
    void OpenCoinStore() { Open("buy_coins", "StoreCoinsDialog"); }

    /// Pays for a pack that the shop takes its time over, and waits until the game lets the player go on.
    void OrderSlowly(int pack, float deliverySeconds) {
        conditions().deliverySeconds = deliverySeconds;
        OpenCoinStore();
        ChoosePack(pack);
        game().Tap("PurchaseSheet/confirm");
        WaitForNoDialog();
        // Only the order just placed is meant to be slow, and later ones are delivered quickly
        // again.
        conditions().deliverySeconds = 0.5f;
    }

    /// Also waits for whatever the shop delivers at the start.
    void Kill() {
        // A kill keeps only what was flushed, so coins or orders that existed in memory alone are
        // gone after it.
        game().KillAndRelaunch(1);
        WaitForScene();
        game().Wait(1);
    }
};

TEST_F(PurchaseTest, EachPackPaysWhatItShowsOnTheMapAndInALevel) {
    constexpr std::array kPacks{std::pair{20, "$1.99"}, std::pair{100, "$3.99"}, std::pair{350, "$6.99"},
                                std::pair{900, "$19.99"}, std::pair{2500, "$39.99"}};
    for (const bool inLevel : {false, true}) {
        inLevel ? DealTwoCards(Shopper(0)) : Launch(Shopper(0));
        int total = 0;
        for (int pack = 1; const auto& [coins, price] : kPacks) {
            OpenCoinStore();
            EXPECT_EQ(Label(Format("item_{0}/count", pack)), ToString(coins));
            EXPECT_EQ(Label(Format("item_{0}/buy/Text", pack)), price);
            // The number moves on only after both labels have been checked, so labels and purchase
            // refer to the same pack.
            BuyPack(pack++);
            WaitForNoDialog();
            EXPECT_EQ(SavedAttribute("coins"), ToString(total += coins));
        }
        // Five packs were bought in this run, and record 0 is the latest of them, the 2500 coins.
        EXPECT_EQ(SavedFlag("real_pc"), "5");
        EXPECT_THAT(SavedFlag("real_purchase_0"), StartsWith("marlowick.mirevalef2p.buy2500coins|"));
        EXPECT_THAT(Reports(), AllOf(HasSubstr(R"("item":"marlowick.mirevalef2p.buy350coins")"),
                                     HasSubstr(R"("product":"marlowick.mirevalef2p.buy350coins","currency":"USD")")));
        EXPECT_THAT(services().purchases.OpenOrders(), IsEmpty());
    }
}

TEST_F(PurchaseTest, OneThatComesToNothingPaysNothingAndLeavesNoDialog) {
    Launch(Pauper());
    for (const auto& [shop, answer] :
         {std::pair{Shop::WORKING, "cancel"}, std::pair{Shop::FAILING, "confirm"}, std::pair{Shop::UNAVAILABLE, ""}}) {
        conditions().shop = shop;
        OpenCoinStore();
        if (shop == Shop::UNAVAILABLE) {
            // The shop never asks its question here, so ChoosePack would fail while waiting for
            // the sheet.
            TapItem("StoreCoinsDialog", 2);
        } else {
            ChoosePack(2);
            game().Tap(Format("PurchaseSheet/{0}", answer));
        }
        game().Wait(2);
        EXPECT_THAT(OpenDialogNames(), IsEmpty());
        EXPECT_FALSE(game().Find("PurchaseSheet"));
    }
    EXPECT_EQ(Profile().m_coins, 5);
    EXPECT_EQ(SavedFlag("real_pc"), "");
    EXPECT_THAT(Reports(), Not(HasSubstr("real_payment")));
    // The launch of a Pauper starts the double-coins offer, and a purchase that came to nothing
    // must not use it up.
    EXPECT_TRUE(game().CanTap("x2Coins"));
}

TEST_F(PurchaseTest, AKillAtAnyStepNeitherLosesNorDoublesCoins) {
    enum Step { ASKED, CONFIRMED, CREDITED };
    for (const Step step : {ASKED, CONFIRMED, CREDITED}) {
        SCOPED_TRACE(step);
        Launch(Pauper());
        OpenCoinStore();
        if (step == CREDITED) {
            // BuyPack waits until the coins have come, so the kill follows the credit.
            BuyPack(2);
        } else {
            ChoosePack(2);
        }
        if (step == CONFIRMED) {
            game().Tap("PurchaseSheet/confirm");
            // Confirmed but not yet delivered: the kill falls between the payment and the coins.
            ASSERT_EQ(Profile().m_coins, 5);
        }
        // The second kill would show a delivery that is credited again at every start.
        for (int kills = 0; kills < 2; ++kills) {
            Kill();
            // A pack that was paid for gives 5 + 2 * 100 = 205, doubled by the offer even when the
            // coins come only after the relaunch.
            EXPECT_EQ(Profile().m_coins, step == ASKED ? 5 : 205);
            EXPECT_THAT(services().purchases.OpenOrders(), IsEmpty());
            EXPECT_THAT(OpenDialogNames(), IsEmpty());
        }
    }
}

TEST_F(PurchaseTest, ATransactionDeliveredAgainIsCreditedOnce) {
    Launch(Shopper(0));
    OpenCoinStore();
    ChoosePack(2);
    game().Tap("PurchaseSheet/confirm");
    platform::MemoryStore::Values& disk = game().device().store.flushed;
    // Copied between the confirmation and the delivery, while the order is still open on the disk.
    const std::string orders = disk.at("local_shop_orders");
    WaitForNoDialog();

    disk["local_shop_orders"] = orders;  // killed after the save, before the shop heard of it
    Kill();
    EXPECT_EQ(Profile().m_coins, 100);
    EXPECT_EQ(Profile().GetRealPurchasesCount(), 1);
    EXPECT_THAT(services().purchases.OpenOrders(), IsEmpty());
}

TEST_F(PurchaseTest, TheShopKeepsAPackWhoseCoinsCouldNotBeSaved) {
    Launch(Shopper(0));
    OpenCoinStore();
    ChoosePack(2);
    game().Tap("PurchaseSheet/confirm");
    // Set after the order is placed and before its coins come, so it is the save of the credited
    // coins that fails.
    game().device().store.flushFails = true;
    WaitForNoDialog();
    EXPECT_THAT(services().purchases.OpenOrders(), SizeIs(1));

    game().device().store.flushFails = false;
    // The unsaved coins are lost with the kill, and the order that stayed open delivers them
    // again. The total is 100, not 0 or 200.
    Kill();
    EXPECT_EQ(Profile().m_coins, 100);
}

TEST_F(PurchaseTest, ALateDeliveryGetsItsOwnExtraCoinsOnce) {
    Launch(Pauper(0));
    // Pack 3 is ordered during the offer but arrives 30 s later, after pack 1 has come and paid 2
    // * 20 = 40.
    OrderSlowly(3, 30);
    OpenCoinStore();
    BuyPack(1);
    EXPECT_EQ(Profile().m_coins, 40);

    ASSERT_TRUE(game().WaitUntil([] { return Profile().m_coins > 40; }));
    // 40 + 2 * 350 = 740: the late order keeps the doubling it was bought with.
    EXPECT_EQ(Profile().m_coins, 740);

    OpenCoinStore();
    BuyPack(3);
    // The offer is spent by now, so the same pack adds only its plain 350.
    EXPECT_EQ(Profile().m_coins, 1090);
}

TEST_F(PurchaseTest, OfferProductsAreKnownByTheirIds) {
    using namespace CommonFunctions;
    Launch();
    EXPECT_EQ(GetOfferSkuForAddCoinsFromLastPurchase("com.marlowick.mirevalecoinsoffer5"),
              "com.marlowick.mirevalestoreoffer5");
    EXPECT_EQ(GetOfferSkuForAddCoinsFromLastPurchase("com.marlowick.mirevalecoinsoffer6"),
              "com.marlowick.mirevalestoreoffer1");
    EXPECT_EQ(GetProductNameBySKU("com.marlowick.mirevalestoreoffer5"), GameText(34));
    EXPECT_EQ(GetProductNameBySKU("com.marlowick.mirevalespecialoffer2"), GameText(52));

    EXPECT_EQ(GetProductNameBySKU("marlowick.mirevalef2p.buy20coins"), "");
    // The store has five coin packs, so number 6 gives a null pointer, and callers have to check
    // for it.
    EXPECT_EQ(GetStoreCoinsInfo(6), nullptr);
    EXPECT_THAT(game().TakeErrors(), SizeIs(2));
}

}  // namespace
