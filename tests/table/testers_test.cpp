/*
 * Drives the built-in cheats and automatic testers through their buttons and flags, and checks
 * both what they achieve and what they leave behind. Most tests launch a debug build, put layouts
 * in place for the levels that will be visited, load one and start the tool. Progress is then
 * followed through the log, a global flag or the dialog that opens. The closing checks on time
 * scale, sounds, cheat mode and saved results matter because a tester that left them changed would
 * affect ordinary play afterwards.
 */
#include "support/table_test.h"

#include "harness/levels.h"
#include "table/cards/table_cards.h"

namespace {

using testing::Contains;
using testing::StartsWith;

class TestersTest : public TableTest {
protected:
    void LaunchDebugBuild(const ProfileBuilder& profile = Veteran()) {
        Launch(profile, {.prepare = [](platform::HeadlessDevice& device) { device.configuration.debugMode = true; }});
    }

    void Enter(const Layout& layout, int turnId, int handId) {
        // The layout must be in place before the level is loaded, or the load would not find it.
        PutLayout(layout, turnId, handId);
        LoadLevel(game(), turnId, handId);
        WaitForPlay();
    }

    void OpenOptions() {
        CurrentBoard()->StartOptionsDialog();
        WaitForDialog("OptionsDialog");
    }

    void Cheat(std::string_view button) {
        OpenOptions();
        game().Tap(button);
        // Suits cheats that close the options dialog. One that ends the level brings up another
        // dialog, so this wait is not for it.
        WaitForNoDialog();
    }

    bool WaitForLogLine(const std::string& start) {
        // Matches on the start of a line, so whatever the tester writes after it is left open.
        return game().WaitUntil([&] { return testing::Value(game().Log(), Contains(StartsWith(start))); }, 120);
    }
};

TEST_F(TestersTest, NoCheatCanBeReachedOutsideADebugBuild) {
    Deal(Apart({"2_clubs"}));
    EXPECT_FALSE(Scene::Find("editor_win"));
    // The options are opened first, so the cheat is shown to be out of reach even where a debug
    // build has it.
    OpenOptions();
    EXPECT_FALSE(game().CanTap("cheat_coins"));
}

TEST_F(TestersTest, TheLevelTesterRunsItsFirstLevelTwiceThenGoesOnToTheNextLayout) {
    LaunchDebugBuild();
    Globals.gDefaultTestCount = 3;
    // The last turn needs its runes. No press would ever clear the closed scroll, so those runs end with the deck.
    PutLayout(Apart({"magical_rune", "magical_rune", "scroll_closed_card"}), 169, 5);
    // A joker lies on each rune and fits any open card, so every run of this level is won with no
    // cards left. The next level loses every run, which gives both kinds of result.
    Enter({{"magical_rune", {-200, 0}}, {"magical_rune", {200, 0}}, {"joker", {-200, 0}}, {"joker", {200, 0}}}, 169, 4);

    game().Tap("editor_test");

    EXPECT_TRUE(WaitForLogLine("LEVEL = 4 // WIN COUNT = 2 // LOSE COUNT = 0 // CARDS AVERAGE COUNT LEFT = 0 //"));
    EXPECT_TRUE(WaitForLogLine("LEVEL = 5 // WIN COUNT = 0 // LOSE COUNT = 3 // CARDS AVERAGE COUNT LEFT = 1 //"));
    // The tester must restore normal speed and a playable board, and its wins must not be saved as
    // the player's own.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(board().GetState(), GameState::PLAY);
    EXPECT_EQ(SavedFlag("lr_169_4"), "");
}

TEST_F(TestersTest, TheFinalTesterPlaysToTheLastLevelAndLeavesTheRulesAsTheyWere) {
    LaunchDebugBuild();
    // Brings the last turn down to 11, so the test starts at the end of turn 10 and has five
    // prepared hands to get through.
    Globals.gLastTurnOnUpdate = 11;
    for (int hand = 1; hand <= 5; ++hand) {
        PutLayout({{"2_clubs", {-200, 0}}, {"random_card_swamp", {200, 0}}}, 11, hand);
    }
    Enter(Apart({"2_clubs", "9_hearts"}), 10, 5);

    Cheat("cheat_final_test");

    EXPECT_TRUE(WaitForLogLine("Test Complete!"));
    EXPECT_THAT(game().Log(), Contains("Level 3 Complete!"));
    EXPECT_FALSE(Globals.gCheatMode);
    EXPECT_TRUE(Globals.gNeedPlaySounds);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TestersTest, TheTutorialTestOpensTheFirstHandOfEachListedTurn) {
    LaunchDebugBuild();
    // Keeps the first two listed turns, the ones given layouts here. Play starts from hand 2 of
    // turn 7, so arriving at a first hand is the tester's doing.
    Globals.gTutorialLevels.resize(2);
    PutLayout(Apart({"2_clubs"}), 7, 1);
    PutLayout(Apart({"2_clubs"}), 11, 1);
    Enter(Apart({"2_clubs"}), 7, 2);

    Globals.gTutorialTestStarted = true;

    // The flag that started the test is cleared when it is done, so it also serves as the signal
    // to stop waiting.
    EXPECT_TRUE(game().WaitUntil([] { return !Globals.gTutorialTestStarted; }, 60));
    EXPECT_TRUE(board().level().Is(11, 1));
}

TEST_F(TestersTest, CheatsEndALevel) {
    // Giving up at once still earns the star that the unused deck is worth.
    for (const auto& [button, result] : {std::pair{"cheat_hand", "3"}, {"editor_win", "3"}, {"editor_lose", "1"}}) {
        LaunchDebugBuild();
        Enter(Apart(std::vector<std::string>(24, "2_clubs")), 7, 1);
        if (std::string_view(button).starts_with("cheat")) {
            // Only the "cheat" buttons sit in the options dialog; the "editor" ones are tapped
            // straight on the table.
            OpenOptions();
        }
        game().Tap(button);
        WaitForDialog("WinDialog");
        EXPECT_EQ(ToString(Profile().GetLevelResult(7, 1)), result) << button;
    }
}

TEST_F(TestersTest, CheatsLoosenTheRules) {
    LaunchDebugBuild(Veteran().Coins(10));
    Enter(Apart({"2_clubs", "9_hearts", "5_spades", "king_clubs"}), 7, 2);

    Cheat("cheat_coins");
    Cheat("cheat_cooldown");
    Cheat("cheat_mode");
    // A 9 does not fit a 2, so the second play works only with cheat mode on.
    PlayCards({"2_clubs", "9_hearts"});
    game().Tap("editor_cheat");
    // The button just tapped turns the mode off again, so the 5 is refused on the 9 and two of the
    // four cards remain.
    game().Tap("5_spades");
    game().Wait(2);

    EXPECT_EQ(board().cards().Count(), 2);
    EXPECT_EQ(SavedAttribute("coins"), "510");
    EXPECT_TRUE(Globals.gNotCooldown);
}

TEST_F(TestersTest, CheatsPassTurnsAndComeBackToTheMapAtItsOwnPace) {
    struct Case {
        std::vector<std::string_view> taps;
        int lastAvailableTurn;
        int starsGained;
    };
    // Turn 7 is the start, and a passed turn is worth 15 stars. Ten on and one back make nine
    // turns: 7 + 9 = 16, with 135 stars. Going back loses nothing, and the editor buttons open
    // turns without giving stars.
    const std::vector<Case> cases{
        {{"cheat_turn"}, 8, 15},
        {{"turn_on_10", "turn_back_1", "cheat_go_to_turn"}, 16, 9 * 15},
        {{"turn_back_10", "cheat_go_to_turn"}, 7, 0},
        {{"cheat_all_turns"}, 169, 162 * 15},
        {{"editor_turn"}, 8, 0},
        {{"editor_all"}, 169, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.taps.front());
        LaunchDebugBuild();
        const int stars = Profile().GetStarsCount();
        if (!test.taps.front().starts_with("editor")) {
            OpenOptions();
        }
        for (const std::string_view name : test.taps) {
            game().Tap(name);
        }
        WaitForScene();

        EXPECT_EQ(CommonFunctions::GetLastAvailableTurn(), test.lastAvailableTurn);
        EXPECT_EQ(Profile().GetStarsCount() - stars, test.starsGained);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

}  // namespace
