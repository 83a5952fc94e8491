/*
 * Opens the game's dialogs by real taps and checks how they stack, dim, take input and leave. One
 * dimming layer and one list of open dialogs serve them all, and the last in the list is the one
 * on top. Dialogs slide in and out, so the tests wait for one to settle before they press, except
 * where a press that comes too early is the point. The later cases follow restarting a level
 * through the stores and back.
 */
#include "core/dialogs/info_dialog.h"
#include "economy/economy_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Far enough from the middle to miss the frame of every dialog tapped around here.
constexpr Vec2 kOutside{-900, -500};

class DialogTest : public EconomyTest {
protected:
    Ref<Dialog> OpenOptions() {
        game().Tap("options_button");
        WaitForDialog("OptionsDialog");
        return App().dialogs().Dialogs().back();
    }

    // Returns while the dialog is still sliding in, so a test can also press during its arrival.
    Ref<InfoDialog> OpenInfo() {
        const Ref<InfoDialog> info = CurrentBoard()->StartDialog<InfoDialog>("InfoDialog");
        info->Init(18);
        return info;
    }

    static float Dimming() { return Scene::Find("fade_dialog")->Get<Image>()->GetColor().a; }
};

TEST_F(DialogTest, ADialogDimsAndBlocksTheBoardUntilAPressOutsideClosesIt) {
    Launch();
    game().Tap("options_button");
    game().Tap(kOutside);  // too early: it is still sliding in
    WaitForDialog("OptionsDialog");
    EXPECT_FLOAT_EQ(Dimming(), 0.7f);
    EXPECT_FALSE(game().Find("to_map"));
    EXPECT_EQ(Label("label_version"), "Ver. " + game().device().system.applicationVersion);

    game().Tap(Vec2{469, 0});  // on the frame
    game().Wait(1);
    EXPECT_THAT(OpenDialogNames(), ElementsAre("OptionsDialog"));

    // One press must do one thing. If the button answered as well, the options would open again
    // and the wait below would fail.
    game().Tap("options_button");  // outside, and the top bar must not answer
    WaitForNoDialog();
    EXPECT_EQ(Dimming(), 0);
    OpenOptions();
}

TEST_F(DialogTest, ALowerDialogDarkensAndTakesNoInputUntilItIsOnTopAgain) {
    Launch();
    const Ref<Text> label = OpenOptions()->node()->Search("music/Text")->Get<Text>();
    const Color ink = label->GetColor();
    CurrentBoard()->StartDialog("WaitDialog", {.needFullShow = false});
    game().Wait(0.6f);
    // Darkening multiplies the label's own colour by half. The colour must come back exactly
    // afterwards, so the original has to be kept rather than worked out from the dark one.
    EXPECT_EQ(label->GetColor(), ink * Color::Grey(0.5f));
    EXPECT_FALSE(game().CanTap("OptionsDialog/close_button"));

    App().CloseWaitDialog();
    EXPECT_THAT(OpenDialogNames(), ElementsAre("OptionsDialog"));
    game().Wait(0.6f);
    EXPECT_EQ(label->GetColor(), ink);
    EXPECT_TRUE(game().CanTap("OptionsDialog/close_button"));
}

TEST_F(DialogTest, OnePressOutsideTheInfoDialogBringsBackOnlyOneHiddenDialog) {
    Launch();
    const Ref<Dialog> first = OpenOptions();
    // Hidden without being removed: the dialog waits off the screen and can be brought back.
    first->HideDialog({.needRemove = false});
    CurrentBoard()->StartOptionsDialog();
    const Ref<Dialog> second = App().dialogs().Dialogs().back();
    second->HideDialog({.needRemove = false});
    OpenInfo();
    WaitForDialog("InfoDialog");

    game().Tap(kOutside);
    WaitForDialog("OptionsDialog");
    EXPECT_EQ(second->node()->Position().y, 0);
    // The first dialog is still far off the screen; it may return only when the second one closes,
    // as the next step shows.
    EXPECT_GT(first->node()->Position().y, 900);

    game().Tap(second->node()->Search("close_button"));
    game().Wait(2);
    EXPECT_EQ(first->node()->Position().y, 0);
    EXPECT_TRUE(game().CanTap("OptionsDialog/close_button"));
}

TEST_F(DialogTest, ADialogThatIsLeavingNeverGetsItsInputBack) {
    Launch();
    const Ref<Dialog> options = OpenOptions();
    CurrentBoard()->StartDialog("WaitDialog", {.needFullShow = false});
    game().Frame();
    // The delay keeps the options on the screen for a second. When the wait dialog above closes,
    // they are on top again but already leaving, and the tap on the music switch must do nothing.
    options->HideDialog({.delay = 1});
    App().CloseWaitDialog();
    game().Frame();

    game().Tap("OptionsDialog/music");
    EXPECT_TRUE(Globals.gNeedPlayMusic);
}

TEST_F(DialogTest, TheInfoDialogBlinksOnceAtRestAndClosesAtAnyPress) {
    Launch();
    const Ref<Node> label = OpenInfo()->node()->Find("continue_label");
    // Too early: the dialog is still arriving and must survive this press.
    game().Tap(Vec2{});
    WaitForDialog("InfoDialog");
    // The label starts to blink only when the dialog is at rest: invisible now, full after one
    // second, invisible again after two.
    EXPECT_LT(label->Alpha(), 0.1f);
    game().Wait(1);
    EXPECT_GT(label->Alpha(), 0.9f);
    game().Wait(1);
    EXPECT_LT(label->Alpha(), 0.1f);

    game().Tap(Vec2{});
    WaitForNoDialog();
}

TEST_F(DialogTest, TheWaitDialogIgnoresPressesAndGivesUpAfterFifteenSeconds) {
    Launch();
    CurrentBoard()->StartDialog("WaitDialog", {.needFullShow = false});
    game().Tap(kOutside);
    // Just short of the limit; the next wait goes past it, to 16 seconds.
    game().Wait(14.5f);
    EXPECT_THAT(OpenDialogNames(), ElementsAre("WaitDialog"));
    game().Wait(1.5f);
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
    App().CloseWaitDialog();  // a late answer is no fault
}

TEST_F(DialogTest, TheFirstRunDialogStoresTheChosenAvatar) {
    // The result makes the launch end on the map, where a player without one would be sent into
    // the first level.
    Launch(ProfileBuilder().Result(1, 1, 3).WithoutFlag(Flag::kUserWasCreated));
    EXPECT_FALSE(game().Find("left_part"));
    CurrentBoard()->StartDialog("CreateUserDialog", {.needFullShow = false});
    game().Tap(kOutside);
    for (const char* button : {"down", "up", "down", "down", "female"}) {
        game().Tap(Format("CreateUserDialog/{0}", button));
    }
    EXPECT_EQ(game().Find("CreateUserDialog/avatar")->Get<Image>()->GetSprite().Name(), "female_6");

    game().Tap("create");
    WaitForNoDialog();
    // The picture female_6 is stored as two fields, the sex and the number.
    EXPECT_EQ(SavedAttribute("sex"), "female");
    EXPECT_EQ(SavedAttribute("avatar_id"), "6");
    EXPECT_EQ(SavedFlag(Flag::kUserWasCreated), "yes");
}

TEST_F(DialogTest, TheSwitchesSilenceTheGameAndAreRemembered) {
    Launch();
    OpenOptions();
    game().Tap("OptionsDialog/music");
    game().Tap("OptionsDialog/sound");
    // Gives the music time to fade and the sounds of the taps time to end.
    game().Wait(2);
    EXPECT_THAT(game().device().audio.Playing(), IsEmpty());
    // Read before the relaunch, since a save made on quitting would hide a switch that wasn't
    // stored at once.
    EXPECT_EQ(SavedAttribute("need_music"), "False") << "a kill would forget it";
    EXPECT_EQ(SavedAttribute("need_sound"), "False");

    game().Relaunch();
    WaitForScene();
    OpenOptions();
    EXPECT_THAT(game().device().audio.Playing(), IsEmpty());
    EXPECT_FALSE(game().Find("music/tick"));
    EXPECT_FALSE(game().Find("sound/tick"));
}

TEST_F(DialogTest, RestartingCostsAHeartUnlessHeartsAreUnlimited) {
    // Restarting takes the heart count from 2 to 1, or leaves it at 2 while unlimited time
    // remains.
    for (const auto& [unlimitedTime, heartsLeft] : {std::pair{"0", 1}, {"600", 2}}) {
        DealTwoCards(Veteran().Hearts(2).Attribute("unlimited_hearts_time", unlimitedTime));
        SetOpenCard("3_clubs");
        // Playing the card takes it off the table, so finding it again below proves that the level
        // was dealt anew.
        PlayCards({"2_clubs"});
        OpenOptions();
        EXPECT_FLOAT_EQ(Dimming(), 0.5f);

        game().Tap("restart");
        WaitForNoDialog();
        WaitForPlay();
        EXPECT_TRUE(CardNamed("2_clubs"));
        EXPECT_EQ(Profile().m_hearts, heartsLeft);
    }
}

TEST_F(DialogTest, RestartingWithoutHeartsOrCoinsGoesThroughBothStoresAndComesBack) {
    DealTwoCards(Veteran().Hearts(0).Coins(0));
    OpenOptions();
    Open("restart", "StoreHeartsDialog");
    // The heart can't be paid for without coins, so the coin store opens on top of the heart
    // store.
    TapItem("StoreHeartsDialog", 1);
    WaitForDialog("StoreCoinsDialog");
    EXPECT_EQ(board().GetState(), GameState::PLAY) << "the level must not restart for free";

    BuyPack(1);
    // Closing a store leads back to the dialog that opened it, one step at a time. The heart
    // bought next is still there at the end, as coming back to the options doesn't restart the
    // level by itself.
    WaitForDialog("StoreHeartsDialog");
    EXPECT_FALSE(game().CanTap("restart"));
    TapItem("StoreHeartsDialog", 1);
    WaitForDialog("OptionsDialog");
    EXPECT_THAT(OpenDialogNames(), ElementsAre("OptionsDialog"));
    EXPECT_EQ(Label("hearts/count"), "1");

    game().Tap("to_map");
    WaitForScene();
    EXPECT_EQ(Scene::Name(), "scenes/map");
}

TEST_F(DialogTest, ANoticeFloatsUpAndGoes) {
    Launch();
    CurrentBoard()->SpawnNotEnoughtText(8, {.speedMult = 2});
    game().Wait(1);
    EXPECT_EQ(Label("not_enought_text/text"), "Buy");
    // At double speed the rise is over after a second, so the height can be compared exactly; by
    // 1.4 seconds the notice has removed itself.
    EXPECT_EQ(game().Find("not_enought_text")->Position().y, 216);
    game().Wait(0.4f);
    EXPECT_FALSE(game().Find("not_enought_text"));
}

}  // namespace
