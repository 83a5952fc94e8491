/*
 * Runs story dialogs from scripts that the tests write inline, and checks their typing speed, the
 * play they wait for, the objects they lift, their music and the win dialog that follows.
 * `PutStory` stores a script among the device's assets, `Tell` starts a dialog on it, and `Say`
 * wraps phrases in a single turn and waits for the bubble. From there the tests poll the bubble
 * with `Says` and `IsRevealed` while they tap, play cards or let game time pass. `Tell` has to
 * come first, since `IsRevealed` reads the dialog that it keeps in `m_story`.
 */
#include "core/audio/music_manager.h"
#include "harness/reader.h"
#include "story/character_phrase_controller.h"
#include "story/characters_dialog.h"
#include "support/story_test.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/companions/companion_button.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"

namespace {

using testing::ElementsAre;

class AStory : public StoryTest {
protected:
    void PutStory(std::string_view name, std::string_view text) {
        game().device().assets.Put(Format("data/characters_dialog_phrase/{0}.xml", name), std::string(text));
    }
    void Tell(std::string_view text) {
        PutStory("tale", text);
        m_story = board().StartDialog<CharactersDialog>("CharactersDialog");
        m_story->Init("tale");
    }
    /// One turn of Orrin's; returns as its bubble appears.
    void Say(std::string_view phrases, std::string_view storyAttributes = "") {
        Tell(Format(R"(<story left_person="wizard" {0}><turn person="left">{1}</turn></story>)", storyAttributes,
                    phrases));
        ASSERT_TRUE(game().WaitUntil([this] { return bool(m_story->Speech()); }, 2));
    }

    // False both while a phrase is being typed and while there is no bubble, so a change from true
    // to false marks the end of a phrase.
    bool IsRevealed() { return m_story->Speech() && m_story->Speech()->IsPhraseRevealed(); }
    // Compares the text without its colour tags, which tells nothing of how far it has been typed.
    // `WaitForPhrase` therefore asks for `IsRevealed` as well.
    bool Says(int textId) { return Label("bubble_root/label_text") == GameText(textId); }
    void WaitForPhrase(int textId) {
        ASSERT_TRUE(game().WaitUntil([=, this] { return Says(textId) && IsRevealed(); }, 8)) << textId;
    }
    // The clock starts at the call, so successive calls measure adjoining spans. On a timeout the
    // expectation fails, but the time spent is still returned.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        EXPECT_TRUE(game().WaitUntil(condition));
        return Time::Now() - start;
    }

    Ref<CharactersDialog> m_story;
};

TEST(RevealedText, TrailsOffAndKeepsTheRestInItsPlace) {
    // The position counts characters, not bytes: "Ё" takes two bytes in UTF-8 and is one step.
    // From there the alpha falls by about 20 of 255 a character: 255, 234, 214.
    EXPECT_EQ(CreateRichTextString("Ёжик", 1, Color{}),
              "Ё<color=#FFFFFFFF>ж</color><color=#FFFFFFEA>и</color><color=#FFFFFFD6>к</color>");
    // The tenth character still has 71 (hex 47). What comes after it shares one fully transparent
    // tag, so the text holds its full length from the start.
    EXPECT_THAT(CreateRichTextString("0123456789ab", 0, Color{}),
                testing::EndsWith("<color=#FFFFFF47>9</color><color=#FFFFFF00>ab</color>"));
}

TEST_F(AStory, TypesEachPhraseOutAndLeavesTimeToReadIt) {
    Deal(FivePiles());
    Say(R"(<phrase text="6000" skip_by_click="1"/><phrase text="6000" skip_by_click="1"/>
           <phrase text="6044" skip_by_click="1" need_lifetime="0"/>)");
    // Typing runs at 25 characters a second. `size()` counts bytes, which is the same for plain
    // ASCII text.
    const double typing = static_cast<double>(GameText(6000).size()) / 25;
    const auto revealed = [this] { return IsRevealed(); };
    const auto ended = [this] { return !IsRevealed(); };
    // With a text of 50 characters, typing takes 2 s and the first phrase then stays for 4 s. The
    // second begins after a gap of 0.3 s, is typed in 2 s and stays for 7 s.
    EXPECT_NEAR(SecondsUntil(revealed), typing, 0.05);
    EXPECT_NEAR(SecondsUntil(ended), 2 * typing, 0.05);
    EXPECT_NEAR(SecondsUntil(revealed), 0.3 + typing, 0.05);
    EXPECT_NEAR(SecondsUntil(ended), 3.5 * typing, 0.05);

    // The gap of 0.3 s is over and the third phrase has been typing for about 0.1 s, so this tap
    // completes the text instead of closing it. With `need_lifetime="0"` it then outlasts the 20
    // s, and a second tap ends it.
    game().Wait(0.4f);
    game().Tap(Vec2{});
    EXPECT_TRUE(IsRevealed());
    game().Wait(20);
    EXPECT_TRUE(Says(6044));
    game().Tap(Vec2{});
    ExpectPlayable();
}

TEST_F(AStory, WaitsForThePlayThatAPhraseAsksFor) {
    Deal(Apart({"8_clubs", "9_clubs", "10_clubs", "3_clubs", "4_clubs"}));
    SetOpenCard("7_clubs");
    Say(R"(<phrase text="6000" special_marker="click_on_available_card"/>
           <phrase text="6001" special_marker="no_moves"/>
           <phrase text="6002" special_marker="click_on_deck"/>
           <phrase text="6003" special_marker="complete_level"/>
           <phrase text="6004"/>)");
    // A tap on the deck isn't the play this phrase asks for, so it's still there ten seconds
    // later. The 8 fits the open 7 and ends it.
    WaitForPhrase(6000);
    TapDeck();
    game().Wait(10);
    EXPECT_TRUE(Says(6000));
    TapCard("8_clubs");

    // After the 8 and the 9 the 10 can still be played, so the phrase stays. With the 10 open,
    // neither the 3 nor the 4 fits, and that is the state it waits for.
    WaitForPhrase(6001);
    PlayCards({"9_clubs"});
    EXPECT_TRUE(Says(6001));
    TapCard("10_clubs");

    WaitForPhrase(6002);
    SetNextCard("2_clubs");
    // The 3 doesn't fit the open 10, so it stays on the table for the last part. The draw is what
    // ends this phrase.
    TapCard("3_clubs");
    Draw();

    // The 3 goes on the 2 and leaves the 4, which isn't enough. The phrase ends when the 4 empties
    // the table.
    WaitForPhrase(6003);
    SetOpenCard("2_clubs");
    PlayCards({"3_clubs"});
    EXPECT_TRUE(Says(6003));
    TapCard("4_clubs");
    WaitForPhrase(6004);
}

TEST_F(AStory, SkipsNoPhraseForAStepThatAnEndedOneHadPlanned) {
    Deal(FivePiles());
    Say(R"(<phrase text="6000" skip_by_click="1" special_marker="show_dwarf_btn" need_change_text="0"/>
           <phrase text="6001" skip_by_click="1" special_marker="show_dwarf_btn" need_change_text="0"/>
           <phrase text="6002"/><phrase text="6003"/>)");
    // A phrase takes two presses, one to complete its text and one to end it, so four presses lead
    // to 6002.
    for (int taps = 0; taps < 4; ++taps) {
        game().Press(Vec2{});
        game().Release();
    }
    // Gives a step left over from the first two phrases time to fire. It would push the story on
    // to 6003.
    game().Wait(10);
    EXPECT_TRUE(Says(6002));
}

TEST_F(AStory, LiftsWhatItSpeaksOfAndPutsItBack) {
    Deal({{"random_card_snow", {-300, 0}}, {"random_card_ice", {0, 0}}, {"8_clubs", {300, 0}}});
    const Ref<Node> ice = board().cards().AllCards()[1]->node();
    const Ref<Node> plain = board().cards().AllCards()[2]->node();
    const Ref<Node> undo = companions().ButtonOf(NameAb::VIZARD)->node();
    const Ref<Node> bar = undo->Parent();
    // Taken before the story starts, because lifting the button gives it another parent and so
    // another place among siblings.
    const int place = undo->SiblingIndex();
    const std::string layer = ice->SortingLayer();

    // The button is named by the first phrase and must be back in its bar by the second. The
    // lockers are named by the story itself, and the ice card's layer is compared again after the
    // story has ended.
    Say(R"(<phrase text="6000" skip_by_click="1" over_fade_obj="undo_btn" blink_obj="ice_cards"/>
           <phrase text="6001" skip_by_click="1" need_fade="0"/>)",
        R"(over_fade_obj="card_lockers")");
    EXPECT_EQ(ice->SortingLayer(), "DialogLayer");
    EXPECT_EQ(plain->SortingLayer(), layer);
    EXPECT_EQ(undo->Parent(), board().m_dialogLayer);
    EXPECT_TRUE(m_story->m_needDarkAlpha);
    game().Wait(0.4f);
    // The plain card isn't named for blinking, so it serves as the measure for the enlarged one.
    EXPECT_GT(ice->Scale().x, plain->Scale().x);

    game().Tap(Vec2{});
    game().Tap(Vec2{});
    WaitForPhrase(6001);
    EXPECT_EQ(undo->Parent(), bar);
    EXPECT_EQ(undo->SiblingIndex(), place);
    EXPECT_FALSE(m_story->m_needDarkAlpha);
    ReadScript(game());
    game().Wait(0.7f);
    EXPECT_EQ(ice->SortingLayer(), layer);
}

TEST_F(AStory, BringsItsFiguresWithTheirMusicAndGivesTheThemeBack) {
    Deal(FivePiles());
    // Read before the story starts, since `need_music` puts the figures' own music in place of the
    // theme.
    const std::string theme = MusicManager::m_instance->m_playedMusicFileName;
    Tell(R"(<story left_person="wizard" right_person="dark_mage" need_hided_left="1" need_music="1">
              <turn><phrase text="6000" skip_by_click="1"/></turn>
              <turn person="left"><phrase text="6002" skip_by_click="1"/></turn></story>)");
    // Compares the figure's x with the left edge of a screen centred on 0: at a width of 1000, it
    // must be greater than -500.
    const auto isOrrinThere = [this] { return m_story->node()->Find("wizard")->Position().x > -Screen::Size().x / 2; };
    WaitForPhrase(6000);
    EXPECT_FALSE(isOrrinThere());
    EXPECT_THAT(game().device().audio.Playing(), testing::Contains("music/dark_mage"));
    // A mirrored parent would turn the label's x axis negative in world space, even if the label's
    // own scale is positive.
    EXPECT_GT(game().Find("bubble_root/label_text")->WorldTransform().xAxis.x, 0) << "the words are mirrored";
    game().Tap(Vec2{});
    WaitForPhrase(6002);
    EXPECT_TRUE(isOrrinThere());
    EXPECT_THAT(game().device().audio.Playing(), testing::Contains("music/mage"));
    ReadScript(game());
    game().Wait(2);
    EXPECT_THAT(game().device().audio.Playing(), testing::Contains(theme));
}

TEST_F(AStory, IsFollowedByOneWinDialogHoweverFaultyItsScript) {
    // In turn: text that isn't XML, a story without figures, one that opens with an empty turn,
    // and one where two phrases both ask for the win dialog.
    for (
        const std::string_view script : {
            "not a story",
            R"(<story><turn><phrase text="6020" skip_by_click="1"/></turn></story>)",
            R"(<story right_person="dark_mage" need_hided_left="1"><turn/><turn><phrase text="6020" skip_by_click="1"/></turn></story>)",
            R"(<story left_person="wizard"><turn person="left">
                  <phrase text="6020" skip_by_click="1" special_marker="win_dialog"/>
                  <phrase text="6021" skip_by_click="1" special_marker="win_dialog"/></turn></story>)",
        }) {
        SCOPED_TRACE(script);
        Deal(Apart({"8_hearts"}), ProfileBuilder().SeenEverything().WithoutFlag("last_tutor_turn"), 1, 1);
        PutStory("level_1_end", script);
        // Following the opening script takes the single card off the table, which wins the level
        // and brings up the replaced end script.
        ReadScript(game());
        Read("level_1_end");
        WaitForDialog("WinDialog");
        // Leaves time for a second win dialog to appear before the open ones are counted.
        game().Wait(2);
        EXPECT_THAT(OpenDialogNames(), ElementsAre("WinDialog"));
        // Errors are expected just for the script that isn't XML. Taking them also clears them,
        // without which the next launch would fail on what this round left behind.
        EXPECT_EQ(game().TakeErrors().empty(), script.starts_with('<'));
    }
}

}  // namespace
