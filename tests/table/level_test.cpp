/*
 * Plays whole levels in the running game and checks stars, saved results, hearts, restarts and the
 * way back to the map. Most tests deal the same ten-card run, play stretches of it by index, and
 * then read the bars, the win dialog or the profile. A draw ends a combo, and ending the hand
 * finishes a level that still has cards on the table. The last two tests play the first level,
 * with an empty or nearly new profile.
 */
#include "harness/auto_player.h"
#include "harness/levels.h"
#include "support/table_test.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/open_pile.h"
#include "table/scoring/combo.h"
#include "table/scoring/stars.h"

using testing::IsEmpty;
using testing::Not;

namespace {

// Each rank follows the one before, from king over ace to 2, so the whole run can be played in
// order.
const std::vector<std::string> kRun = {"8_hearts",    "9_hearts",   "10_hearts", "jack_hearts", "queen_hearts",
                                       "king_hearts", "ace_hearts", "2_hearts",  "3_hearts",    "4_hearts"};

class ALevel : public TableTest {
protected:
    /// Ten cards in a run from a 7, for which the stars need 4 and 8 banked cards.
    void DealRun(const ProfileBuilder& profile = Veteran().Hearts(3), int turnId = 7, int handId = 2) {
        Launch(profile);
        // Percentages of the ten cards: 40 gives 4 and 80 gives 8.
        Globals.gStar1Coeff = {40};
        Globals.gStar2Coeff = {80};
        Globals.gFindResProbByLevelUp.clear();
        PutLayout(Apart(kRun), turnId, handId);
        LoadLevel(game(), turnId, handId);
        WaitForPlay();
        SetOpenCard("7_clubs");
    }

    /// Plays the cards from `first` up to, but not including, `last`.
    void PlayRun(int first, int last) {
        // A draw may have covered the run, so the card before `first` is opened again: PlayRun(4,
        // 9) opens the jack and plays queen to 3.
        SetOpenCard(first == 0 ? "7_clubs" : kRun[first - 1]);
        PlayCards({kRun.begin() + first, kRun.begin() + last});
    }

    void EndHand() {
        DrawUntil(0);
        game().Tap("end_hand_button");
    }

    // Counts the star nodes found in the dialog, so tests can compare what is shown with what is
    // saved.
    int StarsInDialog() {
        WaitForDialog("WinDialog");
        game().Wait(2);
        int stars = 0;
        for (const char* name : {"WinDialog/star_1", "WinDialog/star_2", "WinDialog/star_3"}) {
            stars += bool(game().Find(name));
        }
        return stars;
    }
};

// Eight banked cards are the full measure: four pending ones fill 4 / 8 = 0.5, and five banked
// ones 5 / 8 = 0.625, which is past the first star at 4 but short of the second.
TEST_F(ALevel, BanksRunsOfFiveAndDropsShorterOnes) {
    DealRun();
    EXPECT_EQ(Label("label_star_1"), "4");
    EXPECT_EQ(Label("label_star_2"), "8");
    PlayRun(0, 4);
    EXPECT_FLOAT_EQ(BarFill("pending_bar"), 0.5f);
    EXPECT_FALSE(game().Find("end_combo_button"));
    Draw();
    game().Wait(0.5f);
    EXPECT_EQ(BarFill("pending_bar"), 0);
    EXPECT_EQ(board().stars().EarnedCount(), 0);

    PlayRun(4, 9);
    game().Tap("end_combo_button");
    game().Wait(0.5f);
    TapDeck();  // refused while the combo is on its way
    game().Wait(1);
    // Of fifteen cards one went to the draw and one to ending the combo; an accepted tap would
    // leave 12.
    EXPECT_EQ(board().deck().Count(), 13);
    EXPECT_FLOAT_EQ(BarFill("banked_bar"), 0.625f);
    EXPECT_TRUE(game().Find("star_panel/star_1/gold"));
    EXPECT_FALSE(game().Find("star_panel/star_2/gold"));
}

TEST_F(ALevel, EarnsTheStarsOfItsSeriesItsDeckAndItsTable) {
    struct Case {
        std::vector<int> runs;
        int deckLeft;  // when the last run starts
        int stars;
        const char* banner;
    };
    // Four banked cards are worth one star, a card left in the deck 0.1, and a nearly empty table
    // up to 0.3. The sum is rounded down, and a cleared table adds one star, up to three in all.
    // The third case gives 0.9, so 0 + 1; the fourth 2.05, so 2 + 1.
    const Case cases[] = {
        {{10}, 15, 3, "zero_card_left"},      // 2.5
        {{4, 4, 2}, 7, 2, "zero_card_left"},  // 0.7 + 0.3, and the cleared table
        {{4, 4, 2}, 6, 1, "zero_card_left"},  // 0.6 + 0.3
        {{7, 3}, 0, 3, "zero_card_left"},     // 1.75 + 0.3: the bonus counts with an empty deck too
        {{7}, 15, 1, "three_card_left"},      // 1.75 + 0.15
        {{7, 2}, 3, 2, "one_card_left"},      // 1.75 + 0.25
        {{4}, 15, 0, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        DealRun();
        int played = 0;
        for (const int& run : test.runs) {
            // One draw separates the runs, and before the last the deck goes down to `deckLeft`:
            // for {4, 4, 2} and 7 it holds 15, 14, then 7. Addresses are compared because run
            // lengths repeat.
            DrawUntil(&run == &test.runs.back() ? test.deckLeft : board().deck().Count() - (played > 0));
            PlayRun(played, played + run);
            played += run;
        }
        const bool cleared = played == 10;
        // A cleared table ends the level by itself.
        if (!cleared) {
            EndHand();
        }
        EXPECT_EQ(StarsInDialog(), test.stars);
        EXPECT_EQ(Profile().GetLevelResult(7, 2), test.stars);
        EXPECT_EQ(Profile().GetStarsCount(), test.stars);
        // Clearing the table earns a heart on top of the three; ending the hand leaves them as
        // they were.
        EXPECT_EQ(SavedAttribute("hearts"), cleared ? "4" : "3");
        EXPECT_EQ(TimesHeard(test.banner ? test.banner : "stats_worth", 20), 1);
    }
}

TEST_F(ALevel, KeepsItsBestResultAndAddsUpTheNewStarsOfReplays) {
    DealRun(Veteran().Hearts(3).Result(7, 2, 1));
    EndHand();
    EXPECT_EQ(StarsInDialog(), 0);
    EXPECT_EQ(Profile().GetLevelResult(7, 2), 1);

    game().Tap("restart_button");
    // The second tap must not cost another heart: 3 - 1 = 2.
    game().Tap("restart_button");
    WaitForNoDialog();
    WaitForPlay();
    EXPECT_EQ(SavedAttribute("hearts"), "2");
    PlayRun(0, 10);
    EXPECT_EQ(StarsInDialog(), 3);
    // Only the improvement counts: 3 stars now, less the earlier 1.
    EXPECT_EQ(Profile().GetStarsCount(), 2);
    EXPECT_EQ(Globals.gLastPlayedLevelInfo->m_prevStarsCount, 1);
    EXPECT_EQ(Globals.gLastPlayedLevelInfo->m_newStarsCount, 2);

    game().Tap("to_map_button");
    // The way to the map has begun, so this tap must neither restart the level nor take a heart.
    game().Tap("restart_button");
    EXPECT_TRUE(game().WaitUntil([] { return Scene::Name() == kMapScene; }));
    EXPECT_EQ(SavedAttribute("hearts"), "3");
}

TEST_F(ALevel, ShowsANewPlayerLevelBeforeAReplayIsDealt) {
    DealRun(Veteran().Stars(5));
    PlayRun(0, 10);
    WaitForDialog("WinDialog");
    game().Tap("restart_button");
    WaitForDialog("LevelUpDialog");
    game().Wait(3);
    // The deal is still held back after three seconds, because the dialog is open.
    EXPECT_EQ(board().GetState(), GameState::START_FLY_STATE);
    EXPECT_EQ(Label("top_bar/level/number"), "1");
    EXPECT_TRUE(AutoPlayer(game()).PlayLevel().finished);
}

TEST_F(ALevel, NeitherGivesNorTakesHeartsWhileTheyAreUnlimited) {
    DealRun(Veteran().Hearts(0).Attribute("unlimited_hearts_time", "3600"));
    PlayRun(0, 10);
    EXPECT_EQ(StarsInDialog(), 3);
    game().Tap("restart_button");
    WaitForPlay();
    EXPECT_EQ(Profile().m_hearts, 0);
}

TEST_F(ALevel, AsksForARatingOnFirstFinishingTurnFour) {
    // A saved star means the turn was finished before, so the second case wins without asking.
    for (const auto& [savedStars, asks] : {std::pair{0, true}, {1, false}}) {
        DealRun(Veteran().Result(4, 4, savedStars).WithoutFlag(Flag::kRateGame), 4, 4);
        PlayRun(0, 10);
        WaitForDialog("WinDialog");
        EXPECT_EQ(Globals.gNeedShowRateDlg, asks);
        EXPECT_EQ(Globals.gLastTurnStar, asks ? 5 : -1);
    }
}

TEST_F(ALevel, RestartsCleanlyInTheMiddleOfEverything) {
    DealRun();
    PlayRun(0, 5);
    game().Tap("king_hearts");
    TapDeck();  // a card in the air, one turning, and a combo on its way
    board().RestartGameBoard();
    game().Wait(0.1f);
    WaitForPlay();

    EXPECT_EQ(board().cards().Count(), 10);
    EXPECT_EQ(board().deck().Count(), 15);
    EXPECT_EQ(board().deckRow().Count(), 15);
    EXPECT_EQ(board().pile().Names().size(), 1U);
    EXPECT_EQ(ShownCard(), board().pile().NameToFit());
    EXPECT_EQ(board().stars().EarnedCount(), 0);
    EXPECT_EQ(BarFill("banked_bar"), 0);
    EXPECT_FALSE(game().Find("star_panel/gold"));
    // A card caught in the air by the restart would still be lying here.
    EXPECT_THAT(board().m_overCardsLayer->Children(), IsEmpty());
    DrawUntil(14);
    PlayRun(0, 10);
    EXPECT_EQ(StarsInDialog(), 3);
}

TEST_F(ALevel, WithABrokenLayoutLeadsBackToTheMapWithoutAResult) {
    // XML that stops inside a tag, a layout without cards, and a position with one coordinate.
    for (const char* text : {"<cards><card", "<cards/>", R"(<cards><card image="7_clubs" center_pos="7"/></cards>)"}) {
        SCOPED_TRACE(text);
        Launch(Veteran());
        PutLayoutText(text, 7, 2);
        LoadLevel(game(), 7, 2);
        EXPECT_TRUE(game().WaitUntil([] { return Scene::Name() == kMapScene; }));
        WaitForScene();
        EXPECT_THAT(game().TakeErrors(), Not(IsEmpty()));
        EXPECT_EQ(Profile().GetLevelResult(7, 2), 0);
    }
}

TEST_F(ALevel, ComesToItsEndHoweverFastThePlayerTaps) {
    Layout layout;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column) {
            // Odd rows are shifted by 83, half of the 166 between columns.
            const Vec2 position{static_cast<float>(-540 + column * 166 + row % 2 * 83),
                                static_cast<float>(300 - row * 140)};
            layout.push_back({"random_card", position});
        }
    }
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Launch(Veteran().Stamina(0), {.seed = seed});
        PutLayout(layout, 7, 2);
        EnterLevel(game(), 7, 2);
        // Seeds 3 and 6 top up, even seeds tap hastily, so 6 does both, and 1 and 5 do neither.
        const bool topUp = seed % 3 == 0;
        const AutoPlayer::Result result = AutoPlayer(game(), {.hasty = seed % 2 == 0, .topUp = topUp}).PlayLevel();
        EXPECT_TRUE(result.finished);
        // Without topping up, the player may run out of cards and still finish.
        EXPECT_TRUE(result.cleared || !topUp);
        EXPECT_EQ(ShownCard(), board().pile().GetOpenedCardName());
        EXPECT_EQ(Profile().GetLevelResult(7, 2), result.stars);
    }
}

TEST_F(ALevel, IsSetUpAlsoWhenItFollowsAnotherAtOnce) {
    for (int frames = 0; frames < 8; ++frames) {
        Launch(Veteran());
        PutLayout({{"8_hearts_closed", {}}}, 7, 2);
        LoadLevel(game(), 7, 2);
        // The second level is entered zero to seven frames after the first was loaded, to meet its
        // set-up at different stages.
        game().Wait(static_cast<float>(frames) * Harness::kFrameSeconds);
        EnterLevel(game(), 7, 2);
        EXPECT_TRUE(CardNamed("8_hearts")->m_opened) << frames;
    }
}

using TheFirstLevel = TableTest;

TEST_F(TheFirstLevel, IsWonFromAnEmptyProfileAndStaysWon) {
    Boot();
    const AutoPlayer::Result result = AutoPlayer(game()).PlayLevel();
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.stars, 3);
    EXPECT_EQ(board().deckRow().Count(), 15);

    // After a relaunch the result can only come from what was saved.
    game().Relaunch();
    WaitForScene();
    EXPECT_EQ(Scene::Name(), kMapScene);
    EXPECT_EQ(Profile().GetLevelResult(1, 1), 3);
    EXPECT_EQ(Profile().m_hearts, 5);
}

TEST_F(TheFirstLevel, KeepsTheDeckShutUntilNoMoveIsLeftAndTopsHeartsUp) {
    Deal(Apart({"8_hearts", "9_hearts", "3_clubs"}),
         ProfileBuilder().SeenEverything().WithoutFlag("last_tutor_turn").Hearts(1), 1, 1);
    const auto dismissTutorial = [this] {
        // Closing one dialog may bring up the next, hence the loop.
        while (App().dialogs().GetDialogsCount() > 0) {
            App().dialogs().CloseAllDialogs();
            game().Wait(1);
        }
    };
    dismissTutorial();
    EXPECT_EQ(Profile().m_hearts, 4);
    EXPECT_EQ(ShownCard(), "7_clubs");
    PlayCards({"8_hearts"});
    // The 9 still fits, so this draw must leave the 8 open.
    Draw();
    EXPECT_EQ(ShownCard(), "8_hearts");

    // With the 9 open, the remaining 3 doesn't fit, and no move is left.
    PlayCards({"9_hearts"});
    dismissTutorial();
    Draw();
    EXPECT_EQ(board().deck().Count(), 15);
    PlayCards({"3_clubs"});
}

}  // namespace
