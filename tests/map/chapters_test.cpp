/*
 * Drives the map's chapter icons through a running game: a profile is built, launched, then
 * changed only by taps, presses and won levels. The looks, labels and saved flags are read back
 * once the dialogs and the avatar's walk have settled. Half of the cases turn on the star lock of
 * chapter 11, which collected stars, bought stars or the two together can open. Order matters
 * there, as a lock opens only after the stars have landed and the dialog above it is gone.
 */
#include "map/chapters/chapters.h"

#include "map/chapters/turn_icon.h"
#include "map/chapters/unlock_this_level.h"
#include "support/map_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ChaptersTest : public MapTest {
protected:
    /// Before the lock of turn 11, which asks for 60 stars.
    static ProfileBuilder AtStarLock(int stars) {
        // The last-unlocked flag has to go, because a turn recorded there counts as opened
        // whatever the stars say.
        return Traveller(11).WithoutFlag(Flag::kLastUnlockTurn).Stars(stars);
    }

    void OpenOffer() {
        player().TapChapter(11);
        WaitForDialog("UnlockThisLevel");
    }
};

TEST_F(ChaptersTest, ShowTheirLooksAndStars) {
    // Chapter 8 has four levels at 3 stars and its second at 1, which gives 13 of 15. The lock of
    // turn 11 counts 45 collected and 5 bought stars, so 60 - 50 leaves 10 on its label.
    Launch(Traveller(9).Result(8, 2, 1).Result(9, 1, 2).Stars(45).Flag(Flag::kCountBuyStars, "5"));
    EXPECT_EQ(LookOf(8), "passed");
    EXPECT_EQ(LookOf(9), "current");
    EXPECT_EQ(LookOf(10), "padlocked");
    EXPECT_EQ(LookOf(11), "star-locked");
    EXPECT_EQ(AvatarTurn(), 9);
    EXPECT_EQ(Label("turn_8/star_count_label"), "13/15");
    EXPECT_EQ(Label("turn_11/needCountStars"), "10");
    EXPECT_FALSE(game().Find("turn_21/needCountStars")) << "only the next lock tells its number";
    EXPECT_EQ(game().Find("turn_7/plain")->Get<Image>()->GetSprite().Name(), "chapter_all_stars");
    EXPECT_EQ(game().Find("turn_8/plain")->Get<Image>()->GetSprite().Name(), "chapter_passed");
}

TEST_F(ChaptersTest, OnlyAShortPressOpensOneAndAClosedOneSaysWhy) {
    Launch(Traveller(9));
    game().Press(map().chapters().PositionOf(9));
    // Holding for 0.2 seconds is already too long for a tap, so the release opens nothing.
    game().Wait(0.2f);
    game().Release();
    EXPECT_THAT(OpenDialogNames(), IsEmpty());

    player().TapChapter(10);
    WaitForDialog("TutorialDialog");
    EXPECT_THAT(game().VisibleTexts(), testing::Contains(GameText(700)));

    player().OpenChapter(9);
    // The open selection covers the map, so this tap on chapter 7 must not replace chapter 9 in
    // it.
    game().Tap(map().chapters().PositionOf(7));
    game().Wait(1);
    EXPECT_THAT(OpenDialogNames(), ElementsAre("SelectLevelDialog"));
    EXPECT_EQ(Label("location_name"), "Chapter 9 · Willow Glade");
}

TEST_F(ChaptersTest, FinishingOneWalksTheAvatarOnAndOpensTheNextForGood) {
    // Only the last level of chapter 8 is left unplayed, and the flag says that 8 is the newest
    // opened chapter, so 9 starts under its padlock.
    Launch(Traveller(9).WithoutFlag("lr_8_5").Flag(Flag::kLastUnlockTurn, "8"));
    WinLevel(8, 5);
    EXPECT_EQ(AvatarTurn(), 8);
    EXPECT_EQ(LookOf(9), "padlocked");

    player().Settle();
    EXPECT_EQ(AvatarTurn(), 9);
    EXPECT_EQ(LookOf(8), "passed");
    EXPECT_EQ(LookOf(9), "current");
    EXPECT_THAT(Label("location_name"), HasSubstr("Chapter 9"));

    StartLevel(9, 1);
    game().Tap("options_button");
    WaitForDialog("OptionsDialog");
    game().Tap("to_map");
    player().Settle();
    EXPECT_EQ(LookOf(9), "current") << "leaving its first level must not padlock it again";
}

TEST_F(ChaptersTest, TheLastOneEndsTheRoad) {
    // Turn 170 lies one past the last chapter, which makes 169 a finished chapter with nowhere to
    // walk on to.
    Launch(Traveller(170));
    player().OpenChapter(169);
    game().Tap("SelectLevelDialog/close");
    player().Settle();
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
    EXPECT_EQ(AvatarTurn(), 169);
    EXPECT_EQ(LookOf(169), "passed");
}

TEST(StarPrice, HasAFloorAndACeiling) {
    // The points fit 30 coins a star less 50, held between 100 and 2000: 6 stars cost 180 - 50 =
    // 130, 5 or fewer cost the floor, and 69 would come to 2020. Zero stars cost nothing, below
    // the floor.
    for (const auto& [stars, coins] : {std::pair{0, 0}, {1, 100}, {5, 100}, {6, 130}, {68, 1990}, {69, 2000}}) {
        EXPECT_EQ(UnlockThisLevel::PriceOfStars(stars), coins) << stars;
    }
}

TEST_F(ChaptersTest, ArrivingShortOfStarsOffersThemAndBuyingOpensTheLock) {
    // The win adds 3 stars to 50, so 7 are missing, and 7 * 30 - 50 = 160 takes the last coin.
    Launch(AtStarLock(50).WithoutFlag("lr_10_5").Coins(160));
    WinLevel(10, 5);
    player().Settle();
    EXPECT_THAT(OpenDialogNames(), ElementsAre("UnlockThisLevel"));
    EXPECT_EQ(Label("buy/Text"), "Buy 160");

    game().Tap("buy");
    player().Settle();
    EXPECT_EQ(LookOf(11), "current");
    EXPECT_THAT(Label("location_name"), HasSubstr("Chapter 11"));
    EXPECT_EQ(SavedAttribute("coins"), "0");
    EXPECT_EQ(SavedFlag(Flag::kCountBuyStars), "7");
}

TEST_F(ChaptersTest, QuittingRightAfterPayingKeepsTheChapter) {
    Launch(AtStarLock(57).Coins(120));
    EXPECT_EQ(AvatarTurn(), 10);
    OpenOffer();
    game().Tap("buy");
    // No frame is waited for between the tap and the relaunch, so coins, stars and the opened
    // chapter must all be saved by the tap itself.
    game().Relaunch();
    WaitForScene();
    EXPECT_EQ(Profile().m_coins, 20);
    EXPECT_EQ(LookOf(11), "current");
    EXPECT_EQ(AvatarTurn(), 11);
}

TEST_F(ChaptersTest, TooFewCoinsLeadToTheStoreAndBackToTheOffer) {
    // Three stars are missing and cost the floor price of 100, one coin more than the player has.
    Launch(AtStarLock(57).Coins(99));
    OpenOffer();
    game().Tap("buy");
    WaitForDialog("StoreCoinsDialog");
    player().Settle();
    EXPECT_THAT(OpenDialogNames(), ElementsAre("UnlockThisLevel"));
    EXPECT_TRUE(game().CanTap("UnlockThisLevel/buy"));
    EXPECT_EQ(Profile().m_coins, 99);
    EXPECT_EQ(LookOf(11), "star-locked");
}

TEST_F(ChaptersTest, SearchingLeadsToTheWeakestLevelWhoseStarsOpenTheLock) {
    // Two stars are missing. Level 3-1 could add only one, while 8-4 and 9-1 could each add two,
    // and the earlier of those is picked.
    Launch(AtStarLock(58).Result(3, 1, 2).Result(8, 4, 1).Result(9, 1, 1));
    OpenOffer();
    game().Tap("search");
    player().Settle();
    EXPECT_THAT(Label("location_name"), HasSubstr("Chapter 8"));

    WinLevel(8, 4);
    player().Settle();
    // The total has reached 60, but the lock waits until the selection dialog is closed.
    EXPECT_EQ(LookOf(11), "star-locked");
    game().Tap("SelectLevelDialog/close");
    player().Settle();
    EXPECT_EQ(LookOf(11), "current");
    EXPECT_EQ(SavedFlag(Flag::kLastUnlockTurn), "11");
    EXPECT_EQ(SavedFlag(Flag::kCountBuyStars), "");
}

TEST_F(ChaptersTest, ALockThatEarlierPurchasesCoverOpensOnATap) {
    // 55 collected and 5 bought stars make exactly 60, so the tap opens the chapter without an
    // offer.
    Launch(AtStarLock(55).Flag(Flag::kCountBuyStars, "5"));
    player().OpenChapter(11);
    EXPECT_EQ(LookOf(11), "current");
}

}  // namespace
