/*
 * Plays the timed adventure through the running game: a trail of ten levels, the chest at its end,
 * the clock and the saved record. Tests launch from a built profile, then open the dialog, win
 * levels and return through the fixture's helpers, checking labels, messages and saved flags. The
 * state lives in the "active_adventure" flag and in one "lr_..._adventure" flag per level, apart
 * from the ordinary results. Many tests relaunch the game midway to show that this state survives.
 */
#include "map/adventure/adventure.h"

#include "economy/rewards/reward_chest.h"
#include "economy/rewards/reward_dialog.h"
#include "map/adventure/adventure_draw.h"
#include "support/map_test.h"

#include <map>
#include <set>

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

namespace {

constexpr double kDuration = 72 * kHour;
// Ten turn_hand pairs in trail order, all from turns below 26, which the Adventurer profile has
// already passed. Tests count on 7_1 being the first.
constexpr std::string_view kLevels = "7_1,12_2,17_3,22_4,8_5,13_1,18_2,23_3,9_4,14_5";

class AdventureTest : public MapTest {
protected:
    // The fields are joined by "^": the seconds left, the look, the levels, the 21 stars needed
    // and a final 0. The look is itself two fields, background and layout, so the default "^"
    // leaves both empty and the record has "^^^" before its levels.
    static std::string Record(double secondsLeft = 10 * kHour, std::string_view look = "^") {
        return Format("{0}^{1}^{2}^21^0", secondsLeft, look, kLevels);
    }

    /// Has won these stars on the first levels of the trail, and one star on every ordinary level.
    static ProfileBuilder Adventurer(const std::vector<int>& stars = {}, const std::string& record = Record()) {
        ProfileBuilder profile = Traveller(26, 1).Coins(10).Hearts(4).Stamina(30).Flag("active_adventure", record);
        const std::vector<std::string> levels = engine::Split(kLevels, ',');
        // A list shorter than ten leaves the remaining levels without stars.
        for (std::size_t i = 0; i < stars.size(); ++i) {
            profile.Flag(Format("lr_{0}_adventure", levels[i]), ToString(stars[i]));
        }
        return profile;
    }

    static Adventure& adventure() { return *App().m_adventure; }
    void OpenAdventure() { OpenFeature(adventure(), "AdventureDialog"); }

    /// From the open dialog, with three stars, up to the win dialog.
    void WinAdventureLevel(int number) {
        // Levels are numbered from 1 on screen but stored from 0.
        const AdventureInfoLevel level = adventure().Info()->levels.at(number - 1);
        // The layout has to be in place before the tap that loads the level.
        PutSmallLayout(level.m_turn, level.m_hand);
        game().Tap(Format("level_{0}", number));
        WaitForPlay();
        // On a fatal failure this returns from the helper alone; the test that called it goes on.
        ASSERT_NO_FATAL_FAILURE(WinRunningLevel());
    }

    void ReturnToAdventure() {
        game().Tap("to_map_button");
        WaitForDialog("AdventureDialog");
    }

    void ExpectMessage(int textId) { ExpectNote(textId, "AdventureDialog"); }

    void ExpectEndedUntilAnHourLater() {
        WaitForNoDialog();
        EXPECT_FALSE(game().Find("adventureIcon"));
        // Neither the record nor any star flag of the trail may remain in the profile.
        EXPECT_THAT(game().Profile(), Not(HasSubstr("_adventure")));

        // A minute short of the hour nothing may appear yet; the further hour away then brings a
        // new adventure with its full time.
        game().Relaunch(kHour - 60);
        WaitForScene();
        EXPECT_FALSE(game().Find("adventureIcon"));
        game().Away(kHour);
        OpenAdventure();
        EXPECT_NEAR(adventure().GetTimeActivAdventure(), kDuration, 10);
        EXPECT_EQ(Label("stars_needed"), "21");
    }
};

TEST_F(AdventureTest, TheTrailIsPlayedToItsChestAndTheNextComesAnHourLater) {
    Launch(Traveller(26, 1).Coins(10).Hearts(4).Stamina(30));
    OpenAdventure();
    const std::vector<AdventureInfoLevel> levels = adventure().Info()->levels;
    const int starTotal = Profile().GetStarsCount();
    // Level 2 is closed until level 1 is won, so the tap gives a message.
    game().Tap("level_2");
    ExpectMessage(700);

    for (int number = 1; number <= 9; ++number) {
        WinAdventureLevel(number);
        ReturnToAdventure();
        player().Settle();
        // Three stars a win: 18 are left after the first and 3 after the sixth. The seventh
        // reaches 21, and the label is empty from then on.
        EXPECT_EQ(Label("stars_needed"), number < 7 ? ToString(21 - 3 * number) : "");
        // One hour passes with the game closed and, after level 6, another with it in the
        // background. Both must come off the clock, hence the two hours subtracted below.
        if (number == 3) {
            game().Relaunch(kHour);
            OpenAdventure();
        } else if (number == 6) {
            game().Away(kHour);
        }
    }
    // There are stars enough by now, but the last level is not won, so the chest stays closed with
    // a different message from the one for missing stars.
    game().Tap("chest");
    ExpectMessage(3035);
    WinAdventureLevel(10);
    ReturnToAdventure();
    WaitForDialog("RewarDialog");
    EXPECT_NEAR(adventure().GetTimeActivAdventure(), kDuration - 2 * kHour, 600);
    for (const AdventureInfoLevel level : levels) {
        // The trail's three stars are stored beside the ordinary result, which keeps its one star,
        // and the star total does not move.
        EXPECT_EQ(SavedFlag(Format("lr_{0}_{1}_adventure", level.m_turn, level.m_hand)), "3");
        EXPECT_EQ(SavedFlag(Format("lr_{0}_{1}", level.m_turn, level.m_hand)), "1");
    }
    EXPECT_EQ(Profile().GetStarsCount(), starTotal);

    const User before = Profile();
    EXPECT_EQ(Label("icons/stamina/count"), "200");
    // Neither a tap away from the button nor a second tap on it may change the sums: the rewards
    // arrive exactly once.
    game().Tap(Vec2{900, 0});
    game().Tap("take");
    game().Tap("take");
    EXPECT_EQ(Profile().m_hearts, before.m_hearts + 5);
    EXPECT_EQ(Profile().m_stamina, before.m_stamina + 200);
    EXPECT_EQ(Profile().m_coins, before.m_coins + 50);
    EXPECT_EQ(Profile().GetWildCards().size(), before.GetWildCards().size() + 2);
    ExpectEndedUntilAnHourLater();
}

TEST_F(AdventureTest, OnlyTheNewStarsOfAReplayFlyAndTheDialogWaitsForThem) {
    // 18 stars with all ten levels won, so 3 are missing. Replaying level 1 for three stars
    // instead of one adds 2.
    Launch(Adventurer({1, 2, 2, 2, 2, 2, 2, 2, 2, 1}));
    OpenAdventure();
    game().Tap("chest");
    ExpectMessage(3034);

    WinAdventureLevel(1);
    ReturnToAdventure();
    // The label still shows the old count because the new stars have not landed. The close button
    // is tapped while they fly and must not close the dialog.
    EXPECT_EQ(Label("stars_needed"), "3");
    game().Tap("close_button");
    game().Wait(4);
    EXPECT_EQ(TimesHeard("star_land", 6), 2);
    EXPECT_EQ(Label("stars_needed"), "1");
    EXPECT_THAT(OpenDialogNames(), ElementsAre("AdventureDialog"));

    // The next ordinary level is one again.
    WinLevel(7, 1);
    EXPECT_EQ(SavedFlag("lr_7_1"), "3");
}

TEST_F(AdventureTest, AChestEarnedJustBeforeAQuitStillOpensAndWaitsUntilItIsTaken) {
    // Nine levels give 18 stars, and the last one adds the 3 that make exactly 21.
    Launch(Adventurer({2, 2, 2, 2, 2, 2, 2, 2, 2}));
    OpenAdventure();
    WinAdventureLevel(10);
    // Quits from the win dialog, before the map has had a chance to show the reward.
    game().Relaunch();
    OpenAdventure();
    WaitForDialog("RewarDialog");

    // Quits again with the reward shown but not taken. The chest must stay unlocked and open on a
    // tap.
    game().Relaunch();
    OpenAdventure();
    EXPECT_FALSE(game().Find("chest/lock"));
    game().Tap("chest");
    WaitForDialog("RewarDialog");
    game().Tap("take");
    // 10 coins at the start plus 50, paid once although the reward dialog came up twice.
    EXPECT_EQ(Profile().m_coins, 60);
}

TEST_F(AdventureTest, WhenTimeIsUpAnAdvertRevivesItAndClosingEndsIt) {
    Launch(Adventurer({3, 3}));
    OpenAdventure();
    // The record has 10 hours left, so 11 hours away use them up.
    game().Away(11 * kHour);
    game().Wait(0.5f);
    EXPECT_EQ(Label("AdventureDialog/title"), GameText(3043));
    EXPECT_EQ(game().Find("adventureIcon/time_out")->Alpha(), 1);
    game().Tap("level_1");
    // With the time up, tapping a level must not start loading it.
    EXPECT_FALSE(map().m_sceneLoading);

    StartAdvert();
    FinishAdvert();
    game().Wait(3);
    EXPECT_EQ(Label("AdventureDialog/title"), GameText(3033));
    EXPECT_EQ(game().Find("adventureIcon/time_out")->Alpha(), 0);
    // The advert grants one hour, and the relaunch below spends it.
    EXPECT_NEAR(adventure().GetTimeActivAdventure(), kHour, 10);

    game().Relaunch(kHour);
    OpenAdventure();
    // The six stars won before still count: 21 - 6 = 15. Closing the dialog now, with the time up
    // again, ends the adventure.
    EXPECT_EQ(Label("stars_needed"), "15");
    game().Tap("close_button");
    ExpectEndedUntilAnHourLater();
}

TEST_F(AdventureTest, ALevelTakesOneHeartAndClosingCannotEndTheAdventureUnderIt) {
    Launch(Adventurer().Hearts(0));
    OpenAdventure();
    game().Tap("level_1");
    WaitForDialog("StoreHeartsDialog");
    EXPECT_FALSE(adventure().m_adventureLevelStarted);
    game().Tap("StoreHeartsDialog/close_button");
    WaitForDialog("AdventureDialog");

    Profile().IncHeartsCount(2, true);
    PutSmallLayout(7, 1);
    // The second tap comes while the level is already starting and must not cost another heart: 2
    // - 1 = 1.
    game().Tap("level_1");
    game().Tap("level_1");
    EXPECT_EQ(Profile().m_hearts, 1);
    // The time runs out while the level is loading. Closing the dialog would normally end the
    // adventure, but here the record has to stay.
    game().Away(11 * kHour);
    game().Tap("close_button");
    WaitForPlay();
    EXPECT_TRUE(adventure().HasRecord());
}

TEST_F(AdventureTest, ItStartsAtTurn26WithAllItsTimeAndTwoLevelsOfEachMechanic) {
    Launch(Traveller(25));
    EXPECT_FALSE(game().Find("adventureIcon"));
    for (int hand = 1; hand <= 5; ++hand) {
        Profile().SaveLevelResult(25, hand, 1);
    }
    Profile().SetIntFlag("last_unlock_turn", 26);
    // Twice the full duration passes before the first adventure begins, and none of it may be
    // taken off its time.
    game().Relaunch(2 * kDuration);
    WaitForScene();
    EXPECT_NEAR(adventure().GetTimeActivAdventure(), kDuration, 10);
    // The look is still empty, and the trail has nine levels followed by a comma plus a last one.
    EXPECT_THAT(SavedFlag("active_adventure"),
                testing::MatchesRegex(R"([0-9.]+\^\^\^([0-9]+_[1-5],){9}[0-9]+_[1-5]\^21\^0)"));

    // With these two hands the group of turn 26 can supply its pair of levels as well.
    Profile().SaveLevelResult(26, 1, 1);
    Profile().SaveLevelResult(26, 2, 1);
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<AdventureInfoLevel> levels = GetRandomLevelsForAdventure();
        std::map<int, int> perMechanic;
        // The set drops repeats, so a level drawn twice would leave its mechanic with a count of 1
        // and fail.
        for (const AdventureInfoLevel level : std::set(levels.begin(), levels.end())) {
            EXPECT_TRUE(level.m_turn >= 7 && Profile().GetLevelResult(level.m_turn, level.m_hand) > 0);
            // Groups turns by five: 6 to 10 give 1, 11 to 15 give 2, and 26 gives 5.
            ++perMechanic[(level.m_turn - 1) / 5];
        }
        EXPECT_THAT(perMechanic, Each(Pair(testing::_, 2)));
    }
}

TEST_F(AdventureTest, ARecordThatCannotBePlayedMakesWayForANewAdventure) {
    // The second look field does not name a known layout, so the record is refused with one error
    // and a full new adventure takes its place.
    Launch(Adventurer({}, Record(kHour, "^../OptionsDialog")));
    EXPECT_EQ(game().TakeErrors().size(), 1U);
    OpenAdventure();
    EXPECT_NEAR(adventure().GetTimeActivAdventure(), kDuration, 10);

    const std::string good = Record();
    EXPECT_EQ(ToAdventureRecord(FromAdventureRecord(good).value()), good);
    // Each pair spoils one thing in a good record: a missing last field, a goal that is no number
    // or exceeds the 30 stars ten levels can give, nine or eleven levels, malformed or nonexistent
    // levels, and an unknown background.
    const std::pair<const char*, const char*> damages[] = {
        {"^21^0", "^21"}, {"^21^", "^x^"},  {"^21^", "^31^"},  {",14_5", ""},    {"14_5", "14_5,15_1"},
        {"14_5", "14"},   {"14_5", "14_6"}, {"14_5", "170_1"}, {"14_5", "14_x"}, {"^^^", "^logo^^"},
    };
    for (const auto& [sound, damaged] : damages) {
        EXPECT_FALSE(FromAdventureRecord(engine::ReplaceAll(good, sound, damaged))) << damaged;
        EXPECT_EQ(game().TakeErrors().size(), 1U);
    }
}

TEST_F(AdventureTest, AnAdventureDrawnAfterADamagedRecordOpensUnwonAndKeepsWhatItWins) {
    // The record is cut short inside its levels, and three stars stand on every level that could be drawn.
    ProfileBuilder profile =
        Traveller(26, 1).Coins(10).Hearts(4).Stamina(30).Flag("active_adventure", "36000^^^7_1,12");
    // Were these old stars to count, the new adventure would open with its goal already met.
    for (int turn = 7; turn < 26; ++turn) {
        for (int hand = 1; hand <= CommonFunctions::GetHandCountInTurn(turn); ++hand) {
            profile.Flag(Format("lr_{0}_{1}_adventure", turn, hand), "3");
        }
    }
    Launch(profile);
    EXPECT_EQ(game().TakeErrors().size(), 1U);
    OpenAdventure();
    // Leaves time for a reward dialog or flying stars to appear, so that their absence means
    // something.
    game().Wait(3);
    EXPECT_THAT(OpenDialogNames(), ElementsAre("AdventureDialog"));
    EXPECT_EQ(Label("stars_needed"), "21");
    EXPECT_FALSE(game().Find("starCollected"));
    game().Tap("level_2");
    ExpectMessage(700);
    for (const AdventureInfoLevel level : adventure().Info()->levels) {
        EXPECT_EQ(SavedFlag(Format("lr_{0}_{1}_adventure", level.m_turn, level.m_hand)), "");
    }

    WinAdventureLevel(1);
    ReturnToAdventure();
    // The old stars are wiped when the adventure is drawn, not at each launch, so the three just
    // won must survive this one: 21 - 3 = 18.
    game().Relaunch();
    OpenAdventure();
    game().Wait(3);
    EXPECT_EQ(Label("stars_needed"), "18");
    EXPECT_TRUE(game().CanTap("level_2"));
}

TEST_F(AdventureTest, EveryChartAndLayoutOpensWithItsLevelsInOrder) {
    Launch(Adventurer());
    for (std::size_t i = 0; i < kAdventureBackgrounds.size(); ++i) {
        // Layouts are used in turn and start over when there are more backgrounds than layouts.
        const std::string_view layout = kAdventureLayouts[i % kAdventureLayouts.size()];
        // Replaces the running adventure in memory, so each look can be opened without a relaunch.
        adventure().Info() = FromAdventureRecord(Record(kHour, Format("{0}^{1}", kAdventureBackgrounds[i], layout)));
        OpenAdventure();
        EXPECT_EQ(game().Find("chart")->Get<Image>()->GetSprite().Name(), kAdventureBackgrounds[i]);
        for (int number = 1; number <= kAdventureLevelCount; ++number) {
            EXPECT_EQ(Label(Format("{0}/level_{1}/number", layout, number)), ToString(number));
            // Closed levels can be tapped too, since they answer with a message.
            EXPECT_TRUE(game().CanTap(Format("level_{0}", number)));
        }
    }
}

TEST_F(AdventureTest, TheRewardChestHandsItsRewardsToThePlatformInOrder) {
    Launch(Adventurer());
    RewardDialog::Open(map());
    WaitForDialog("RewarDialog");
    // The dialog opened last is at the back of the list.
    const Ref<RewardDialog> dialog = App().dialogs().Dialogs().back().As<RewardDialog>();
    const Ref<RewardChest> chest = dialog->node()->Get<RewardChest>("chest");
    // Two known rewards take the place of the usual ones, and their order decides which place
    // shows which.
    chest->Init({{TypeReward::JOCKERS, 7}, {TypeReward::COINS, 90}});
    chest->OnGiveReward = [dialog](RewardInfo reward) { dialog->CreateReward(reward); };
    chest->Open();
    game().Wait(4);
    EXPECT_EQ(Label("place_1/jocker/count"), "7");
    EXPECT_EQ(Label("place_2/coins/count"), "90");
    EXPECT_TRUE(game().Find("chest/shut"));
}

}  // namespace
