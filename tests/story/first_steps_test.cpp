/*
 * Plays the opening of the game from a first boot to the map, once by following the tutorial and
 * then by tapping at random. A last test measures script texts in several languages against the
 * labels that show them. The guided test depends on its order, since each script or dialog must
 * have appeared before the next input makes sense.
 */
#include "core/texts/game_text_manager.h"
#include "harness/auto_player.h"
#include "harness/reader.h"
#include "map/map_board.h"
#include "support/story_test.h"
#include "table/cards/table_cards.h"
#include "table/play/deck.h"

#include <random>

namespace {

using testing::ElementsAre;

using ANewPlayer = StoryTest;

TEST_F(ANewPlayer, IsLedFromTheFirstRunToTheMap) {
    Boot();
    WaitForScene();
    WaitForDialog("CreateUserDialog");
    game().Tap("create");
    Read("Level_1");
    Read("level_1");
    EXPECT_EQ(ShownCard(), "6_clubs");
    WaitForNoDialog();
    // Each card is one rank below the one shown, starting from the 6 of clubs. The next group goes
    // on through the ace to the king, so the ranks wrap around.
    PlayCards({"5_diamonds", "4_hearts", "3_spades", "2_hearts"});
    Read("combo");
    WaitForNoDialog();
    PlayCards({"ace_clubs", "king_spades"});
    Read("no_moves");
    EXPECT_EQ(board().deck().Count(), 15);
    Read("combination");

    AutoPlayer player(game());
    // The comma makes each check take one step first and then ask whether the table is empty, for
    // up to 60 seconds.
    ASSERT_TRUE(game().WaitUntil([&] { return player.Step(), board().cards().IsEmpty(); }, 60));
    Read("level_1_end");
    WaitForDialog("WinDialog");
    EXPECT_THAT(OpenDialogNames(), ElementsAre("WinDialog"));
    game().Wait(2);
    game().Tap("to_map_button");
    EXPECT_TRUE(game().WaitUntil([] { return bool(MapBoard::Current()); }));
    EXPECT_EQ(SavedFlag("lr_1_1"), "3");
}

class LongImpatience : public StoryTest, public testing::WithParamInterface<int> {};

TEST_P(LongImpatience, TappingAnywhereAsFastAsPossibleLeadsToTheMapToo) {
    // The same seed drives the game and the taps, so a failing run can be repeated.
    Boot({.seed = static_cast<std::uint64_t>(GetParam())});
    std::mt19937 dice(GetParam());
    std::uniform_real_distribution<float> share(-0.5f, 0.5f);
    // The top bar's buttons lead to the options and the stores, from which chance would never find back.
    constexpr float kTopBarEdge = 400;
    // The app pointer is tested first, so the map is not asked for while there is no app.
    for (int taps = 0; taps < 20000 && !(Globals.gGameApp && MapBoard::Current()); ++taps) {
        // Shares from -0.5 to 0.5 give points around the centre of the screen. A point above the
        // edge is moved down to it, not drawn again.
        const Vec2 point{share(dice) * Screen::Size().x, std::min(share(dice) * Screen::Size().y, kTopBarEdge)};
        game().Press(point);
        game().Release();
        // Fast tapping must not open a second win dialog on top of the first.
        ASSERT_LE(App().dialogs().GetDialogs(DialogTypes::WIN_DIALOG).size(), 1U);
    }
    EXPECT_TRUE(MapBoard::Current()) << "stuck at " << testing::PrintToString(OpenDialogNames()) << OpenScriptName();
}

// Range leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, LongImpatience, testing::Range(1, 5));

using ScriptTexts = StoryTest;

TEST_F(ScriptTexts, FitTheirBubbleOrNoteInEveryLanguage) {
    constexpr int kFirstStoryText = 6000;
    constexpr int kFirstTutorialText = 6500;
    constexpr int kLastTutorialText = 6999;
    // Ids outside the script range that are measured as well, against the note.
    const std::vector<int> messages = {92, 147, 700, 2255, 3034, 3035, 3200};

    Launch();
    const auto bubble =
        Instantiate("game/characters/bubble", CurrentBoard()->m_dialogLayer)->Get<Text>("bubble_root/label_text");
    const auto note = CurrentBoard()->StartDialog("TutorialDialog")->node()->Get<Text>("note/back_small/label_info");
    for (const std::string postfix : {"", "_en", "_de", "_fr"}) {
        for (const auto& [id, text] :
             GameTextManager::ParseGameText(*Resources::LoadText("data/game_texts" + postfix))) {
            const bool isScript = id >= kFirstStoryText && id <= kLastTutorialText;
            if (isScript || std::ranges::count(messages, id) > 0) {
                // Ids 6000 to 6499 go into the bubble. The rest, such as 6500 or 92, go into the
                // note.
                const Ref<Text> label = isScript && id < kFirstTutorialText ? bubble : note;
                label->SetText(text);
                // Text may shrink to fit, but not below four fifths of its style's size: a style
                // of 40 allows 32.
                EXPECT_GE(label->FittedSize(), 0.8f * label->Style().size) << postfix << " " << id;
                EXPECT_FALSE(label->Overflows()) << postfix << " " << id;
            }
        }
    }
}

}  // namespace
