/*
 * Buys hearts, stamina, wild cards and a starter kit through their dialogs, and checks goods,
 * coins and the dialogs left open. `StoreTest` runs the same two tests for each `Counter`, a row
 * that tells how to reach a store and how to count its goods. When coins are short a dialog steps
 * aside for the coin store and returns once that one is done, so the chain tests follow the
 * dialogs forth and back in reverse order. The kit tests add when the offer appears and when it
 * goes.
 */
#include "economy_test.h"
#include "table/cards/card.h"
#include "table/play/deck.h"
#include "table/wild/wild_row.h"

using testing::ElementsAre;

namespace {

struct Offer {
    int count;
    int price;
};

/// A store that sells for coins, and the way to it.
struct Counter {
    std::string store;
    std::string button;
    bool inLevel;
    std::vector<Offer> offers;
    // Counts the goods owned at the moment of the call. It is a function because the rows are
    // built before a game runs.
    int (*stock)();
};

int Hearts() {
    return Profile().m_hearts;
}

int Stamina() {
    return static_cast<int>(Profile().m_stamina);
}

// Reads the row on the table, so it needs a level in play. That is why the wild card store has no
// row for the map.
int WildCards() {
    return static_cast<int>(GameBoard::Current()->wildRow().Cards().size());
}

// The order is that of the dialog: the first offer is checked against `item_1`, the next against
// `item_2`.
const std::vector<Offer> kHeartOffers{{1, 6}, {3, 15}, {10, 40}};
const std::vector<Offer> kStaminaOffers{{10, 6}, {40, 18}, {100, 40}};
const std::vector<Offer> kWildOffers{{1, 12}, {3, 30}, {5, 45}};

// Supplies the name of each test case, such as `StoreHeartsDialogOnTheMap`. The place is part of
// it because a store can have two rows and names must not repeat.
void PrintTo(const Counter& counter, std::ostream* out) {
    *out << counter.store << (counter.inLevel ? "InALevel" : "OnTheMap");
}

class StoreTest : public EconomyTest, public testing::WithParamInterface<Counter> {
protected:
    /// With hearts and stamina full, so that what is bought has to go beyond the usual limits.
    void Arrive(int coins) {
        const ProfileBuilder profile = Shopper(coins).Hearts(5).Stamina(100);
        GetParam().inLevel ? DealTwoCards(profile) : Launch(profile);
        game().Wait(1);
    }
};

TEST_P(StoreTest, SellsEachItemForWhatItShows) {
    const Counter& counter = GetParam();
    for (int item = 1; const Offer& offer : counter.offers) {
        // Each offer starts afresh with exactly its price in coins, so a correct sale ends at 0
        // and any other charge shows.
        Arrive(offer.price);
        const int stock = counter.stock();
        Open(counter.button, counter.store);
        EXPECT_EQ(Label(Format("item_{0}/count", item)), ToString(offer.count));
        EXPECT_EQ(Label(Format("item_{0}/buy/Text", item)), Format("{0} coins", offer.price));

        // The number moves on only here, after both labels have been read with it.
        TapItem(counter.store, item++);
        WaitForNoDialog();
        // A stock of 5 hearts and the pack of 10 must give 15; a sale cut off at the usual limit
        // would fall short.
        EXPECT_EQ(counter.stock(), stock + offer.count);
        EXPECT_EQ(SavedAttribute("coins"), "0");
    }
}

TEST_P(StoreTest, MakesWayForTheCoinStoreWhenCoinsAreShort) {
    const Counter& counter = GetParam();
    // Five coins are one less than the cheapest offer, 6, so no item can be bought.
    Arrive(5);
    const int stock = counter.stock();
    Open(counter.button, counter.store);
    for (int item = 1; item <= std::ssize(counter.offers); ++item) {
        TapItem(counter.store, item);
        WaitForDialog("StoreCoinsDialog");
        // The store is still there behind the coin store, but must not take taps until that one
        // closes.
        EXPECT_FALSE(game().CanTap(counter.store + "/close_button"));
        Open("StoreCoinsDialog/close_button", counter.store);
        EXPECT_THAT(OpenDialogNames(), ElementsAre(counter.store));
    }
    EXPECT_EQ(counter.stock(), stock);
    EXPECT_EQ(Profile().m_coins, 5);

    game().Tap(counter.store + "/close_button");
    WaitForNoDialog();
}

INSTANTIATE_TEST_SUITE_P(, StoreTest,
                         testing::Values(Counter{"StoreHeartsDialog", "buy_hearts", false, kHeartOffers, Hearts},
                                         Counter{"StoreHeartsDialog", "buy_hearts", true, kHeartOffers, Hearts},
                                         Counter{"StoreStaminaDialog", "buy_stamina", false, kStaminaOffers, Stamina},
                                         Counter{"StoreStaminaDialog", "buy_stamina", true, kStaminaOffers, Stamina},
                                         Counter{"StoreWildCardsDialog", "add_wild_card_button", true, kWildOffers,
                                                 WildCards}),
                         testing::PrintToStringParamName());

using StoreChainTest = EconomyTest;

TEST_F(StoreChainTest, ALevelWithoutHeartsOrCoinsLeadsThroughBothStoresAndBack) {
    Launch(Shopper(0).Hearts(0));
    player().OpenChapter(8);
    Open("hand_1", "StoreHeartsDialog");
    TapItem("StoreHeartsDialog", 1);
    WaitForDialog("StoreCoinsDialog");
    BuyPack(1);

    WaitForDialog("StoreHeartsDialog");
    EXPECT_FALSE(game().CanTap("hand_1"));
    TapItem("StoreHeartsDialog", 1);
    WaitForDialog("SelectLevelDialog");
    EXPECT_THAT(OpenDialogNames(), ElementsAre("SelectLevelDialog"));
    // The pack brings 20 coins and the heart costs 6, which leaves 14.
    EXPECT_EQ(Profile().m_coins, 14);

    game().Tap("hand_1");
    EXPECT_TRUE(map().m_sceneLoading);
}

TEST_F(StoreChainTest, AReplayWithoutHeartsLeadsThroughTheStoreAndBack) {
    DealTwoCards(Shopper(6).Hearts(0));
    DrawUntil(0);
    game().Wait(1);
    Open("end_hand_button", "WinDialog");
    // The dialog is open before its button can be tapped, so the button needs a wait of its own.
    ASSERT_TRUE(game().WaitUntil([this] { return game().CanTap("restart_button"); }));
    Open("restart_button", "StoreHeartsDialog");
    TapItem("StoreHeartsDialog", 1);
    WaitForDialog("WinDialog");

    game().Tap("restart_button");
    WaitForNoDialog();
    WaitForPlay();
    EXPECT_EQ(SavedAttribute("coins"), "0");
    // The six coins bought one heart and the restart used it, so both are saved as 0.
    EXPECT_EQ(SavedAttribute("hearts"), "0");
}

TEST_F(StoreChainTest, TheShopsExcuseLeavesTheWaitingDialogsInTheirOrder) {
    Launch(Shopper(0).Hearts(0),
           {.prepare = [](platform::HeadlessDevice& device) { device.serviceConditions.shop = Shop::UNAVAILABLE; }});
    player().OpenChapter(8);
    Open("hand_1", "StoreHeartsDialog");
    TapItem("StoreHeartsDialog", 1);
    WaitForDialog("StoreCoinsDialog");
    EXPECT_EQ(Label("StoreCoinsDialog/item_1/buy/Text"), "1.99$");

    TapItem("StoreCoinsDialog", 1);
    WaitForDialog("TutorialDialog");
    EXPECT_EQ(Label("TutorialDialog/label_info"), GameText(3200));
    game().Tap("TutorialDialog/button_ok");
    WaitForDialog("StoreCoinsDialog");
    game().Wait(2);
    // The excuse was shown over the coin store, and closing it must bring back that store alone.
    // The two seconds give the heart store, next in line, time to return too early if it were
    // going to.
    EXPECT_TRUE(App().dialogs().Dialogs()[1]->IsOnClose());

    Open("StoreCoinsDialog/close_button", "StoreHeartsDialog");
    game().Wait(2);
    EXPECT_TRUE(App().dialogs().Dialogs()[0]->IsOnClose());
    Open("StoreHeartsDialog/close_button", "SelectLevelDialog");
    EXPECT_TRUE(game().CanTap("hand_1"));
    EXPECT_EQ(Profile().m_coins, 0);
}

class StarterKitTest : public EconomyTest {
protected:
    // Waits first, so that the button has finished coming or going. Each call therefore lets 1.5
    // seconds of play pass.
    bool IsOffered() {
        game().Wait(1.5f);
        return game().CanTap("starter_kit");
    }
};

TEST_F(StarterKitTest, BoostsTheLevelOnce) {
    DealTwoCards(Shopper(45).Stamina(3));
    ASSERT_TRUE(IsOffered());
    const int deckCards = board().deck().Count();
    Open("starter_kit", "StarterKitDialog");
    game().Tap("StarterKitDialog/buy");
    game().Tap("StarterKitDialog/buy");  // on its way out
    WaitForNoDialog();

    EXPECT_FALSE(IsOffered());
    // The kit costs 30, so 45 coins become 15. A second sale from the tap on the closing dialog
    // would show here and in the counts below.
    EXPECT_EQ(SavedAttribute("coins"), "15");
    EXPECT_EQ(board().deck().Count(), deckCards + 3);
    EXPECT_EQ(WildCards(), 2);
    EXPECT_EQ(Stamina(), 60);
}

TEST_F(StarterKitTest, WaitsBehindTheCoinStore) {
    DealTwoCards(Shopper(29));
    ASSERT_TRUE(IsOffered());
    Open("starter_kit", "StarterKitDialog");
    Open("StarterKitDialog/buy", "StoreCoinsDialog");
    EXPECT_EQ(WildCards(), 0);
    BuyPack(1);

    WaitForDialog("StarterKitDialog");
    game().Tap("StarterKitDialog/buy");
    WaitForNoDialog();
    // 29 coins are one short of the price. With the pack's 20 they make 49, and the kit leaves 19.
    EXPECT_EQ(Profile().m_coins, 19);
    EXPECT_EQ(WildCards(), 2);
}

TEST_F(StarterKitTest, LeavesAtTheFirstMoveAndReturnsWithARestart) {
    DealTwoCards(Shopper(50));
    SetOpenCard("3_clubs");
    TapCard("9_hearts");  // doesn't fit
    EXPECT_TRUE(IsOffered());
    // The two fits on the open three, so this is a real move and ends the offer; the tap on the
    // nine was not.
    PlayCards({"2_clubs"});
    EXPECT_FALSE(IsOffered());

    board().RestartGameBoard();
    game().Wait(0.1f);
    WaitForPlay();
    EXPECT_TRUE(IsOffered());
    Draw();
    EXPECT_FALSE(IsOffered());
}

TEST_F(StarterKitTest, IsOfferedFromTurnThreeAndExplainedOnce) {
    // Each deal begins with a profile that has not seen the explanation, so the deal at turn two
    // cannot influence the one at turn three.
    const auto dealAtTurn = [this](int turnId) {
        Deal(Apart({"2_clubs", "9_hearts"}), Traveller(turnId).WithoutFlag(Flag::kStarterKitTutor), 2, 1);
    };
    dealAtTurn(2);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(SavedFlag(Flag::kStarterKitTutor), "");

    dealAtTurn(3);
    WaitForDialog("TutorialDialog");
    EXPECT_EQ(SavedFlag(Flag::kStarterKitTutor), "yes");
}

}  // namespace
