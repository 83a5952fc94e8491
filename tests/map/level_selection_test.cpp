/*
 * Follows the level selection dialog from the tap that spends a heart to the stars that fly in
 * after a win. A won level brings the player back to the map with its new stars still to land, and
 * the icons, the top bar and the next level's padlock change as they do. A level-up or a finished
 * chapter can cut in, and the dialog must then step aside, return or stay closed. Waits are tuned
 * to the flight, so changing its timing affects these cases.
 */
#include "map/levels/hand_icon.h"
#include "support/map_test.h"
#include "table/scoring/level_end.h"

#include <algorithm>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LevelSelectionTest : public MapTest {
protected:
    /// One character a level: its stars, or "L" under a padlock.
    std::string Levels() {
        std::string levels;
        for (const Ref<HandIcon>& icon : game().Find("SelectLevelDialog")->GetInTree<HandIcon>()) {
            // A star that is still to land is there with a scale of 0, so the nodes alone would
            // count too many.
            const auto stars = std::ranges::count_if(icon->node()->Descendants(), [](Ref<Node> node) {
                return node->Name().starts_with("starHandIcon") && node->Scale().x > 0;
            });
            // The padlock wins over the stars. "20L10" reads as two stars, open without stars,
            // locked, one star, open without stars.
            levels += icon->node()->Find("lock")->IsActive() ? "L" : ToString(stars);
        }
        return levels;
    }

    // One sound is played for each star that flies. Only recent sounds are looked at, so a test
    // has to wait 6 seconds before it can expect none from an earlier flight.
    long StarsFlown() { return std::ranges::count(game().RecentSounds(6), "sounds/star_move"); }
};

TEST_F(LevelSelectionTest, AnOpenLevelCostsAHeartAndALockedOneDoesNothing) {
    // A level opens once the one before it has a result: 3 is locked because 2 has none, and 5 is
    // open because 4 has one.
    Launch(Traveller(8).Result(8, 1, 2).Result(8, 4, 1).Hearts(3).WithoutFlag("lr_8_5"));
    player().OpenChapter(8);
    EXPECT_EQ(Levels(), "20L10");

    game().Tap("hand_3");
    EXPECT_FALSE(map().m_sceneLoading);
    game().Tap("hand_2");
    // The second tap comes while level 2 is already starting, so it must neither change the choice
    // nor take another heart.
    game().Tap("hand_1");
    game().Wait(1);
    EXPECT_EQ(TopBarValue("hearts"), "2");
    EXPECT_EQ(SavedAttribute("hearts"), "2");
    EXPECT_EQ(Globals.gClickedTurnId, 8);
    EXPECT_EQ(Globals.gClickedHandId, 2);
}

TEST_F(LevelSelectionTest, WithoutHeartsItMakesWayForTheStore) {
    Launch(Traveller(8).Hearts(0));
    player().OpenChapter(8);
    game().Tap("hand_1");
    WaitForDialog("StoreHeartsDialog");
    EXPECT_FALSE(map().m_sceneLoading);
    player().Settle();
    EXPECT_THAT(OpenDialogNames(), ElementsAre("SelectLevelDialog"));
    EXPECT_TRUE(game().CanTap("hand_1"));
}

TEST_F(LevelSelectionTest, UnlimitedHeartsCostNone) {
    Launch(Traveller(8).Hearts(0));
    // Set after the launch, with no hearts in the profile, so the start can only come from the
    // unlimited time.
    Globals.gUnlimitedHeartsTime = 600;
    StartLevel(8, 1);
    EXPECT_EQ(Profile().m_hearts, 0);
}

TEST_F(LevelSelectionTest, NewStarsFlyHomeOnceAndOpenTheNextLevel) {
    Launch(Traveller(8));
    WinLevel(8, 1);
    game().Wait(0.5f);
    // Half a second in, nothing has landed: level 1 shows no stars, level 2 is locked and the
    // total is the old one.
    EXPECT_EQ(Levels(), "0LLLL");
    EXPECT_EQ(TopBarValue("stars"), "60/95");

    game().Wait(0.7f);
    game().Tap("SelectLevelDialog/close");  // too early
    player().Settle();
    game().Wait(1);
    EXPECT_EQ(Levels(), "30LLL");
    EXPECT_EQ(StarsFlown(), 3);
    EXPECT_EQ(TopBarValue("stars"), "63/95");

    player().CloseDialogs();
    game().Wait(6);
    player().OpenChapter(8);
    game().Wait(2);
    // Opening the dialog again must not repeat the flight, as the stars have been handed over.
    EXPECT_EQ(StarsFlown(), 0);
    EXPECT_EQ(AvatarTurn(), 8);
}

TEST_F(LevelSelectionTest, ABetterResultFliesOnlyTheDifference) {
    Launch(Traveller(8).Result(8, 1, 1));
    WinLevel(8, 1);
    game().Wait(0.5f);
    // Level 2 is open from the start here, since level 1 had a result before. Only 3 - 1 = 2 stars
    // are new.
    EXPECT_EQ(Levels(), "10LLL");
    player().Settle();
    EXPECT_EQ(StarsFlown(), 2);
}

TEST_F(LevelSelectionTest, TheSameLevelPlayedForAnEventFliesNoOldStars) {
    Launch(Traveller(8));
    // Chapter and hand match an ordinary level, and only the golem mark tells them apart. Without
    // a look at it, level 2 would hide a star and let it fly in.
    Globals.gLastPlayedLevelInfo =
        PlayedLevelInfo{.m_turnId = 7, .m_handId = 2, .m_starsCount = 1, .m_newStarsCount = 1, .m_isGolemHand = true};
    player().OpenChapter(7);
    EXPECT_EQ(Levels(), "33333");
    game().Wait(3);
    EXPECT_EQ(StarsFlown(), 0);
}

TEST_F(LevelSelectionTest, StepsAsideForALevelUpAndComesBack) {
    // 93 stars and the 3 of the win pass the 95 needed for the next player level.
    Launch(Traveller(8).Stars(93).Hearts(2).Stamina(10));
    WinLevel(8, 1);
    WaitForDialog("LevelUpDialog");
    EXPECT_EQ(Label("LevelUpDialog/companion"), "New companion: Nerina");
    EXPECT_THAT(Label("LevelUpDialog/stamina_row/stamina"), HasSubstr("65"));
    EXPECT_EQ(Profile().m_hearts, 5);
    EXPECT_EQ(Profile().m_stamina, 65);

    game().Tap("continue");
    WaitForDialog("SelectLevelDialog");
    EXPECT_THAT(OpenDialogNames(), ElementsAre("SelectLevelDialog"));
    EXPECT_TRUE(game().CanTap("hand_2"));
}

TEST_F(LevelSelectionTest, ClosesForGoodWhenTheLevelUpComesWithTheChaptersEnd) {
    // The last level ends chapter 8, so after the level-up the avatar walks on and the old
    // selection must not come back.
    Launch(Traveller(9).WithoutFlag("lr_8_5").Stars(93));
    WinLevel(8, 5);
    WaitForDialog("LevelUpDialog");
    EXPECT_THAT(OpenDialogNames(), ElementsAre("LevelUpDialog"));
    EXPECT_EQ(AvatarTurn(), 8);

    player().Settle();
    EXPECT_EQ(AvatarTurn(), 9);
    EXPECT_THAT(Label("location_name"), HasSubstr("Chapter 9"));
}

TEST_F(LevelSelectionTest, ClosedByHandBeforeTheLastStarLandsItStaysClosedAfterTheLevelUp) {
    Launch(Traveller(8).Stars(93));
    WinLevel(8, 1);
    WaitForDialog("SelectLevelDialog");
    const Ref<Dialog> selection = App().dialogs().GetDialog(DialogTypes::SELECT_LEVEL_DIALOG);
    // The close button is ignored until this countdown has run out, so tapping earlier would prove
    // nothing.
    ASSERT_TRUE(game().WaitUntil([selection] { return selection->m_needSckipTime <= 0; }));
    game().Tap("SelectLevelDialog/close");
    // Makes sure a star is still in the air, or the case would be the same as closing after the
    // landing.
    ASSERT_GT(Globals.gLastPlayedLevelNewStar, 0);

    WaitForDialog("LevelUpDialog");
    player().Settle();
    EXPECT_THAT(OpenDialogNames(), testing::IsEmpty());
    EXPECT_EQ(TopBarValue("stars"), "96/140");
}

TEST_F(LevelSelectionTest, StarsThatAReplayAlreadyCountedAppearButDoNotFly) {
    Launch(Traveller(8).Stars(93));
    StartLevel(8, 1);
    board().levelEnd().PassCurentHand();
    AutoPlayer(game()).PlayLevel();
    game().Tap("restart_button");
    // The level-up appears at the table, so the stars are counted before the map is seen again and
    // only the icon is left to fill.
    WaitForDialog("LevelUpDialog");
    AutoPlayer(game()).PlayLevel();
    player().ReturnToMap();
    game().Wait(1);
    EXPECT_EQ(Levels(), "30LLL");
    EXPECT_EQ(StarsFlown(), 0);
    EXPECT_EQ(TopBarValue("stars"), "96/140");
}

TEST_F(LevelSelectionTest, LeavingWhileStarsFlyLosesNeitherThemNorTheLevelUp) {
    Launch(Traveller(8).Stars(93));
    PutLayout(Apart({"2_clubs", "9_hearts"}), 8, 2);
    WinLevel(8, 1);
    WaitForScene();
    game().Tap("hand_2");
    // The map is gone while the stars are still flying, so the total and the level-up due must not
    // depend on their landing.
    ASSERT_TRUE(game().WaitUntil([] { return !MapBoard::Current(); }));
    EXPECT_TRUE(Profile().CheckNeedShowLevelUpDig());
    EXPECT_EQ(Profile().GetCurrentStarsCountStr(), "96/140");
}

TEST_F(LevelSelectionTest, ALevelUpStillDueAtLaunchShowsOnceAndTakesNothingAway) {
    // Hearts and stamina are above the 5 and 65 that a level-up raised them to elsewhere, so
    // setting them to fixed amounts would show as a loss.
    Launch(Traveller(8).PlayerLevel(7).Flag(Flag::kNeedShowLevelUpDialog).Hearts(7).Stamina(90));
    WaitForDialog("LevelUpDialog");
    EXPECT_EQ(Label("LevelUpDialog/companion"), "Grown stronger: Sir Brannock");
    EXPECT_EQ(game().Find("LevelUpDialog/portrait")->Get<Image>()->GetSprite().Name(), "guard");
    EXPECT_FALSE(Globals.gNeedUpgradeStr);
    EXPECT_EQ(Profile().m_hearts, 7);
    EXPECT_EQ(Profile().m_stamina, 90);

    game().Relaunch();
    WaitForScene();
    game().Wait(1);
    // Showing the dialog used up the saved flag, so the next launch opens nothing.
    EXPECT_THAT(OpenDialogNames(), testing::IsEmpty());
}

}  // namespace
