/// What holds across the mechanics: their names, and what comes of things that happen at once.

#include "table/obstacle_test.h"
#include "table/obstacles/locker_names.h"
#include "table/play/deck.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum CardLockerType;

// Names

TEST(ObstacleNames, LongerNamesWinOverThoseWithinThem) {
    // Several of these names hold a shorter obstacle name inside them, so a lookup that stopped at
    // the first match could give the wrong type. The last five must come out as DEFAULT:
    // "random_card_waterfall" contains "water", and an empty name must not match anything.
    const std::pair<std::string_view, CardLockerType> cases[] = {
        {"geyser_stone", GEYSER_STONE},
        {"crystal_hammer", CRYSTAL_HAMMER},
        {"sand_scoop", SAND_SCOOP},
        {"7_clubs_closed_card_salt", SALT},
        {"sword_blooming_flower_spines", BLOOM},
        {"sword_flower_spines_hide", BEE_HIDE},
        {"sword_flower_spines_2", FLOWER},
        {"coral_fish_force", FISH},
        {"random_card_waterfall", DEFAULT},
        {"card_closed_energy1", DEFAULT},
        {"lizzard_big", DEFAULT},
        {"coral_4", DEFAULT},
        {"", DEFAULT},
    };
    for (const auto& [name, type] : cases) {
        EXPECT_EQ(CommonFunctions::GetCardLockerTypeByName(name), type) << name;
    }
}

// When things happen at once

TEST_F(ObstacleTest, PortalsThatSwallowTheLastCardsEndTheLevel) {
    // The 2 lies between the two portals and the 3 far from both. One play therefore sets off the
    // portals, and the 3 is left for them to take; the level has to end although the player did
    // not play that last card.
    Enter(128,
          {{"card_portal", {620, 300}}, {"card_portal", {820, 300}}, {"2_clubs", {720, 340}}, {"3_clubs", {300, 600}}});
    Play(720, 340);
    WaitForDialog("WinDialog");
}

TEST_F(ObstacleTest, SnailsFreedTogetherNeverGoToALizardThatHasHadEnough) {
    // Each closed card lies under its own lizard, and the 4 overlaps both bugs at x 950 and 1090,
    // so a single play frees the two together. The 5 stands apart and is kept for a play in the
    // middle of their trip.
    Enter(91, {{"2_clubs_closed", {300, 250}},
               {"lizzard", {300, 300}},
               {"3_clubs_closed", {600, 250}},
               {"lizzard", {600, 300}},
               {"lizzard_bug", {950, 300}},
               {"lizzard_bug", {1090, 300}},
               {"4_clubs", {1020, 340}},
               {"5_clubs", {1020, 650}}});
    TapFitting(1020, 340);
    WaitForDialog("SaltInfoDialog");
    // This tap is there to close the dialog; the next play must not start until none is open.
    TapAt(300, 300);
    ASSERT_TRUE(game().WaitUntil([this] { return OpenDialogNames().empty(); }));
    Play(1020, 650);  // starts the second snail while the first is still on its way
    // Both cards must be free. Had the two gone to the same lizard, the other card would still be
    // locked.
    EXPECT_TRUE(IsFree(300, 250) && IsFree(600, 250));
    EXPECT_FALSE(board().IsBusy());
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
}

TEST_F(ObstacleTest, TwoIceColumnsEmptiedAtOnceBreakTwoSnowColumns) {
    Enter("snow_columns");
    Play(870, 315);
    TapFitting(870, 250);
    Play(1120, 250);
    // Zero is the point here: if both emptied columns picked the same snow column, the other would
    // still be counted.
    EXPECT_EQ(Count(SNOW), 0);
}

TEST_F(ObstacleTest, NothingIsSetGoingByTheLastCard) {
    Enter(91, {{"lizzard", {300, 300}},
               {"lizzard", {600, 300}},
               {"lizzard_bug", {950, 300}},
               {"lizzard_bug", {1090, 300}},
               {"4_clubs", {1020, 340}}});
    // The 4 is the last card and also what holds both bugs, so clearing the table and freeing them
    // fall in the same play. WIN must be set before the dialog is awaited.
    TapFitting(1020, 340);
    EXPECT_EQ(board().GetState(), GameState::WIN);
    WaitForDialog("WinDialog");
}

TEST_F(ObstacleTest, BubbleDealsNoCardsOnceTheTableIsCleared) {
    Enter(152, {{"card_bubble", {300, 300}},
                {"card_bubble_maker", {700, 300}},
                {"2_clubs", {700, 340}},
                {"3_clubs", {1000, 340}}});
    TapFitting(700, 340);
    Play(1000, 340);
    WaitForDialog("WinDialog");
    // Counted after the win dialog is up, so a bubble that dealt late would show here as extra
    // cards.
    EXPECT_EQ(CardCount(), 0);
}

TEST_F(ObstacleTest, SpinningCardsStillCoverAndTheReshuffleEndsWithACheck) {
    Enter(7, {{"holder", {300, 300}},
              {"2_clubs", {300, 340}},
              {"holder", {900, 300}},
              {"3_clubs_closed", {900, 250}},
              {"4_clubs", {900, 340}},
              {"holder", {600, 650}}});
    TapCompanion(NameAb::BEDUIN);
    // Without this wait the loop below could find no card in the air, end at once and prove
    // nothing.
    ASSERT_TRUE(game().WaitUntil([this] { return board().cards().IsAnyCardFlying(); }));
    CardAt(900, 250)->m_cantBeUpperTime = 0.01f;
    while (board().cards().IsAnyCardFlying()) {
        // The check is forced on every frame of the spin, so a card that stopped covering for even
        // one frame would let a holder fall or a closed card open.
        board().obstacles().CheckNeedBreakLock();
        game().Frame();
    }
    WaitForRest();
    EXPECT_EQ(Count(HOLDER), 2) << "only the one that lay open falls";
    // The 4 at y 340 still lies over this card, spinning or not, so it has to stay closed.
    EXPECT_FALSE(CardAt(900, 250)->m_opened);
}

TEST_F(ObstacleTest, BloomFedJustBeforeAReshuffleStillReachesItsFlower) {
    Enter("blooming_flower");
    TapFitting(320, 620);
    Use(NameAb::BEDUIN);
    EXPECT_THAT(Healths(BLOOMING_FLOWER), ElementsAre(2));
}

TEST_F(ObstacleTest, FeedingIsRefusedWhileTheOpenCardCannotBeSpared) {
    Enter("swamp");
    // With the deck empty, no card could replace the open one if it were fed to the swamp.
    while (!board().deck().IsEmpty()) {
        board().deck().TakeTopName();
    }
    Feed(520, 315);
    EXPECT_EQ(Count(SWAMP), 2) << "the pile would be left empty";

    game().Tap(RowSlot(0));
    ASSERT_TRUE(game().WaitUntil([this] { return board().locks().m_wildCardFly; }, 1));
    // The joker is still flying, so this try is refused as well. The flight is over by the time it
    // returns, which is why the same call then succeeds and the count drops from 2 to 1.
    Feed(520, 315);
    EXPECT_EQ(Count(SWAMP), 2) << "the joker had not landed";
    EXPECT_FALSE(board().locks().m_wildCardFly);
    Feed(520, 315);
    EXPECT_EQ(Count(SWAMP), 1);
}

TEST_F(ObstacleTest, CloudsThatSetEachOtherOffWasteNoStrike) {
    Layout layout = {{"clouds", {200, 300}}, {"2_clubs", {200, 340}}};
    for (const float x : {600, 1000}) {
        layout.insert(layout.end(), {{"random_card", {x - 75, 250}},
                                     {"random_card", {x + 75, 250}},
                                     {"clouds", {x, 300}},
                                     {"random_card", {x, 340}}});
    }
    Enter(122, layout);
    // They pick at random, so one deal could go well by luck.
    for (int deal = 0; deal < 4; ++deal) {
        // The layout holds seven cards: the tapped 2 and three around each of the two further
        // clouds. This one play must remove them all, so two strikes spent on the same card would
        // leave one behind.
        TapFitting(200, 340);
        EXPECT_EQ(CardCount(), 0);
        board().RestartGameBoard();
        WaitForPlay();
        Rest();
    }
}

TEST_F(ObstacleTest, ToolsWithoutATargetLeaveTheTable) {
    const std::string tools[] = {"salt_scoop", "sword",       "sand_scoop",         "geyser_stone",
                                 "coral_fish", "lizzard_bug", "moving_lizzard_food"};
    Layout layout = {{"2_clubs", {200, 700}}};
    float x = 200;
    for (const std::string& tool : tools) {
        // Each tool lies on a card of its own, 170 apart, from x 200 to 1220. A tool that stayed
        // for want of a target would keep its card covered, which the check for opened cards would
        // show.
        layout.push_back({"random_card", {x, 250}});
        layout.push_back({tool, {x, 300}});
        x += 170;
    }
    Enter(7, layout);
    Play(200, 700);
    EXPECT_THAT(board().obstacles().All(), IsEmpty());
    EXPECT_TRUE(board().cards().IsAllCardsOpened());
    EXPECT_FALSE(board().IsBusy());
}

}  // namespace
