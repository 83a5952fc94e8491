/*
 * Opens tutorial dialogs on short scripts and checks which presses they let through, when they
 * come and when they stay away. `Open` stores its steps as a script, starts it and waits until the
 * first step can be read; after a press that leads on, `WaitForStep` does the same for the next.
 * Presses made before a step is readable would prove nothing, so the tests wait between them.
 * Other tests reach the game's own scripts by loading a level or by play.
 */
#include "story/tutorial_dialog.h"

#include "harness/levels.h"
#include "harness/reader.h"
#include "support/story_test.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/play/deck.h"
#include "table/play/deck_top_ups.h"
#include "table/scoring/level_end.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ATutorial : public StoryTest {
protected:
    /// Opens a script of these steps, and waits until the first can be read.
    void Open(std::string_view steps) {
        game().device().assets.Put("data/tutorial/lesson.xml",
                                   Format("<tutorial><phrases>{0}</phrases></tutorial>", steps));
        StartTutorial("lesson");
        WaitForStep();
    }
    void WaitForStep() {
        ASSERT_TRUE(game().WaitUntil([] { return OpenScript() && tutorial().IsReadable(); }, 5));
    }

    // Turn 1, hand 1, for a player who has seen the other tutorials but lacks `last_tutor_turn`,
    // so the opening script of the level still comes.
    void DealFirstLevel(const std::vector<std::string>& names) {
        Deal(Apart(names), ProfileBuilder().SeenEverything().WithoutFlag("last_tutor_turn"), 1, 1);
    }
};

TEST_F(ATutorial, LetsThroughOnlyThePressThatItsStepAsksFor) {
    // With a 7 open, the 6 and the 8 fit and the king doesn't. That gives the second step both a
    // right and a wrong card.
    Deal(Apart({"6_clubs", "8_hearts", "king_clubs"}), Veteran().Stamina(40));
    SetOpenCard("7_clubs");
    const int deck = board().deck().Count();
    Open(R"(<step text="6500" need_button="1"/>
            <step text="6501" indicated_obj="low_hight_cards"/>
            <step text="6505" indicated_obj="end_combo"/>)");
    // The first step asks for its button, so even a card that fits is held back. The count of 3
    // further down includes this 8.
    TapCard("8_hearts");
    game().Tap("button_ok");
    WaitForStep();
    // The second step asks for a card one higher or lower, so neither the deck nor the king gets
    // through.
    TapDeck();
    TapCard("king_clubs");
    EXPECT_EQ(board().cards().Count(), 3);
    EXPECT_EQ(board().deck().Count(), deck);

    TapCard("8_hearts");
    WaitForStep();
    EXPECT_EQ(ShownCard(), "8_hearts");
    // The last step asks for the deck: the companion's ability doesn't start, while the draw goes
    // through and closes the script.
    TapCompanion(NameAb::VIZARD);
    EXPECT_FALSE(board().locks().m_actionAb);
    TapDeck();
    WaitForNoDialog();
    EXPECT_EQ(board().deck().Count(), deck - 1);
}

TEST_F(ATutorial, PassesNoPressOnFromUnderAnotherDialog) {
    Deal(FivePiles(), Veteran().Coins(100));
    DrawUntil(0);
    Open(R"(<step text="6525" indicated_obj="buy_cards_button"/>)");
    const Vec2 buyButton = board().topUps().BuyCardsButton()->node()->Position();
    // The message now lies over the tutorial. The button is the very one the tutorial asks for,
    // yet a tap on it must not reach it until the message has gone; then the purchase takes 30 of
    // the 100 coins.
    StartMessage(147);
    game().Wait(1.5f);
    game().Tap(buyButton);
    EXPECT_EQ(Profile().m_coins, 100);

    game().Tap("button_ok");
    WaitForStep();
    game().Tap(buyButton);
    EXPECT_EQ(Profile().m_coins, 70);
}

TEST_F(ATutorial, DoesNotTakeThePressThatOpenedIt) {
    Deal(Apart({"8_hearts", "king_clubs"}), Veteran().WithoutFlag(Flag::kUndoTutor));
    // The step asks for a press on the deck, which is also the press that opens this script. If
    // the dialog counted that press, it would be closed again within the second.
    game().device().assets.Put(
        "data/tutorial/undo.xml",
        R"(<tutorial><phrases><step text="6505" indicated_obj="end_combo"/></phrases></tutorial>)");
    SetOpenCard("7_clubs");
    Draw();
    game().Wait(1);
    EXPECT_EQ(OpenScriptName(), "undo");
}

TEST_F(ATutorial, ShowsOkAndNoArrowWhereItsObjectIsMissing) {
    Deal({{"random_card_ice", {0, 0}}});
    for (const char* name : {"locker_swamp", "locker_lizard_smal", "card_water", "card_ice_turn_76", "low_hight_cards",
                             "energy_bottle", "no_such_thing"}) {
        // The open card gets the name of the single card on the table. Equal ranks don't fit, so
        // `low_hight_cards` finds nothing to point at either.
        SetOpenCard(board().cards().AllCards().front()->Name());
        Open(Format(R"(<step text="6500" indicated_obj="{0}" need_arrow="1" arrow_angle="0"/>)", name));
        EXPECT_THAT(tutorial().ArrowObjects(), IsEmpty()) << name;
        game().Tap("button_ok");
        WaitForNoDialog();
    }
}

TEST_F(ATutorial, WithoutItsFileClosesAtOnce) {
    Deal(FivePiles());
    StartTutorial("no_such_lesson");
    ExpectPlayable();
    // The error is expected, and taking it keeps the teardown from failing on it.
    EXPECT_THAT(game().TakeErrors(), Contains(HasSubstr("Root element not found")));
}

TEST_F(ATutorial, KeepsTheBigNoteOnceATextHasNeededIt) {
    // The long text is added before the game starts, while the device is being prepared.
    Launch(Veteran(), {.prepare = [](platform::HeadlessDevice& device) {
               device.assets.Put("data/game_texts_en.txt", *device.assets.Read("data/game_texts_en.txt") + "\n9000 " +
                                                               std::string(151, 'x') + "\n");
           }});
    Open(
        R"(<step text="6500" need_button="1"/><step text="9000" need_button="1"/><step text="6500" need_button="1"/>)");
    std::vector<bool> big;
    // The callback runs at each of the three steps and notes which size of note is up. The third
    // text is the short one again, but the note stays big.
    ReadScript(game(), [&] { big.push_back(bool(game().Find("back_big"))); });
    EXPECT_THAT(big, ElementsAre(false, true, true));
}

TEST_F(ATutorial, AboutHavingNoMovesDoesNotComeOverTheFirstWin) {
    DealFirstLevel({"8_hearts", "9_hearts"});
    ReadScript(game());
    WaitForNoDialog();
    // The opening script has already played the 8, so the 9 clears the table. An empty table has
    // no moves either, but it must lead to the end of the level and not to the tutorial about
    // being stuck.
    PlayCards({"9_hearts"});
    EXPECT_EQ(OpenScriptName(), "");
    WaitForScript("level_1_end");
}

TEST_F(ATutorial, OfAnObstacleComesOnceAndNotForALevelThatIsPassed) {
    // Loads a level within the same run and returns the name of the script that is open once play
    // can begin, or "" for none.
    const auto scriptAt = [this](int turnId, int handId) {
        PutLayout(FivePiles(), turnId, handId);
        LoadLevel(game(), turnId, handId);
        WaitForPlay();
        return OpenScriptName();
    };
    Launch(Veteran().ReachedTurn(8).WithoutFlag("last_tutor_turn"));
    // The order matters, as the profile carries over from level to level. Turn 7 lies before the
    // reached turn 8, so it's passed. Turn 16 shows its script on the first visit to hand 1 and
    // not on the second, and the lower turn 11 gives none after it.
    EXPECT_EQ(scriptAt(7, 1), "");
    EXPECT_EQ(scriptAt(16, 2), "");
    EXPECT_EQ(scriptAt(16, 1), "locker_stones");
    EXPECT_EQ(scriptAt(16, 1), "");
    EXPECT_EQ(scriptAt(11, 1), "");
}

}  // namespace
