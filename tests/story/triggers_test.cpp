// Each script comes at its moment, can be followed to its end, and leaves the level playable. Those of the very first
// level, of the obstacles and of the boss fights are tested with those.

#include "harness/levels.h"
#include "harness/reader.h"
#include "support/story_test.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/play/deck.h"
#include "table/play/deck_top_ups.h"
#include "table/wild/wild_cards.h"

namespace {

using enum NameAb;

// Declared ahead because `ScriptCase` holds pointers to its methods, while the class in turn takes
// `ScriptCase` as its parameter.
class EveryScript;

// One row of the table: which script is due, for which player, and what brings it about. A null
// `outcome` means that nothing is checked beyond the script, its flag and a playable level. An
// empty `seenFlag` marks a script that isn't tied to a flag.
struct ScriptCase {
    std::string_view script;
    std::string_view seenFlag;  // the one flag that the player lacks
    int playerLevel;
    void (EveryScript::*trigger)();
    void (EveryScript::*outcome)() = nullptr;
};

// A trigger launches the game and brings about the moment, the test body follows the script to its
// end, and an outcome checks what it left behind. The outcomes rely on the amounts that `Player`
// sets, such as 40 stamina and 100 coins.
class EveryScript : public StoryTest, public testing::WithParamInterface<ScriptCase> {
public:
    // Triggers

    void StartALevel() { Enter(7, 2); }
    // Chooses the level through the two globals, which are set before the scene starts to load.
    void StartTheSecondLevel() {
        Launch(Player());
        PutLayout(FivePiles(), 1, 2);
        Globals.gClickedTurnId = 1;
        Globals.gClickedHandId = 2;
        CurrentBoard()->StartLoadScene(kGameScene);
    }
    // The 8 would fit the open 7, so drawing here wastes a move.
    void DrawPastAMove() {
        DealOneMove();
        TapDeck();
    }
    // Playing the 8 uncovers the 3. Neither it nor the queens, kings and ace fit on an 8.
    void RunOutOfMoves() {
        DealOneMove();
        PlayCards({"8_spades"});
    }
    void RunOutOfMovesWithoutWildCards() {
        DealOneMove(Player().Flag(Flag::kWildCards, ""));
        PlayCards({"8_spades"});
    }
    void RunOutOfMovesWithAWildJack() {
        DealOneMove(Player().Flag(Flag::kWildCards, "jack_wild"));
        PlayCards({"8_spades"});
    }
    // Emptying the deck changes the open card, so the 7 is put back for the 8 to fit. The script
    // may already be open by then, in which case the 8 is left alone.
    void RunOutOfMovesAndCards() {
        DealOneMove();
        DrawUntil(0);
        SetOpenCard("7_clubs");
        if (!OpenScript()) {
            PlayCards({"8_spades"});
        }
    }
    // The first use goes through. The second tap comes before the companion is ready again and
    // brings up the script.
    void CallATiredCompanion() {
        DealOneMove();
        Use(GUARD);
        TapCompanion(GUARD);
    }
    void ShootAtASwamp() {
        Layout layout = FivePiles();
        // Added last, so that `AllCards().back()` is the swamp card. The aim has to be active
        // before the tap, or it wouldn't count as a shot.
        layout.push_back({"random_card_swamp", {0, -170}});
        Deal(layout, Player());
        TapCompanion(ELVE);
        WaitForAim();
        game().Tap(board().cards().AllCards().back()->node()->Position());
    }
    void UncoverAWildCard() {
        DealOneMove(Player().Flag(Flag::kWildCards, ""));
        // The 3 is still closed under the 8. Playing the 8 turns it up as a wild card.
        WildCards::MakeWild(CardNamed("3_spades"), false);
        PlayCards({"8_spades"});
    }
    void FindABottle() {
        // Overrides the 40 stamina of `Player`, so the bar has room for what the bottle brings: it
        // shows 25.5 at the end.
        Deal({{"8_spades", {0, -120}}, {"king_clubs", {300, 0}}}, Player().Stamina(5));
        // Empties the table of finds for level 0, the level of this case's player, and leaves the
        // bottle as its single entry, so that the find is certain.
        Globals.gFindResProbByLevelUp[0] = {};
        Globals.gFindResProbByLevelUp[0].AddValue("energy_bottle", 1);
        SetOpenCard("7_clubs");
        PlayCards({"8_spades"});
        EXPECT_FALSE(NoteBounds().Overlaps(game().Find("energy_bottle")->WorldBounds()));
    }

    // Outcomes

    void TheStaminaBarIsThere() { EXPECT_EQ(game().Find("right_part")->AlphaInTree(), 1); }
    // The draw is taken back and the 7 is open again. Of 40 stamina 30 is left, so unlike the
    // tutorials of the other companions this use is paid for.
    void TheDrawIsUndone() {
        WaitForRest();
        EXPECT_EQ(ShownCard(), "7_clubs");
        EXPECT_EQ(Profile().m_stamina, 30);
    }
    // The script itself must have started the ability. The archer's needs a target from the player
    // before it can end.
    void TheCompanionActsForFree() {
        ASSERT_TRUE(board().locks().m_actionAb);
        if (GetParam().script == "archer") {
            WaitForAim();
            ShootACard();
        }
        WaitForRest();
        EXPECT_GE(Profile().m_stamina, 40);
    }
    // Works for both kinds of table used here, since each has an uncovered queen of clubs. The
    // shot has to wait until no dialog is open.
    void ShootACard() {
        WaitForNoDialog();
        TapCard("queen_clubs");
        WaitForRest();
        EXPECT_FALSE(CardNamed("queen_clubs"));
    }
    void NothingIsBought() {
        EXPECT_EQ(Profile().m_coins, 100);
        // The deck is empty and no card fits, so five cards are added to make the level playable
        // again.
        board().topUps().AddNewCardToDeck(5);
        game().Wait(2);
    }
    void TheWildCardIsOpen() {
        game().Wait(1);
        EXPECT_EQ(ShownCard(), "jack_wild");
    }
    void TheBottleFliesHome() {
        game().Wait(2);
        EXPECT_FALSE(game().Find("energy_bottle"));
        EXPECT_EQ(board().topBar().m_visualStaminaCount, 25.5f);
    }
    // Serves two cases with different shops, so it takes the name from the dialog that is open and
    // insists that there is just one.
    void AShopOpens() {
        ASSERT_EQ(OpenDialogNames().size(), 1U);
        WaitForDialog(OpenDialogNames().back());
        game().Tap("close_button");
    }

private:
    // Static because `DealOneMove` uses it as a default argument, where no object is at hand. It
    // reads the current parameter, so it works only inside a running case.
    static ProfileBuilder Player() {
        return Veteran().PlayerLevel(GetParam().playerLevel).Stamina(40).Coins(100).WithoutFlag(GetParam().seenFlag);
    }

    // The layout has to be in place before the level is loaded.
    void Enter(int turnId, int handId) {
        Launch(Player());
        PutLayout(FivePiles(), turnId, handId);
        LoadLevel(game(), turnId, handId);
    }

    /// The 8 can be played, and then nothing.
    void DealOneMove(const ProfileBuilder& profile = Player()) {
        Layout layout = Apart({"queen_clubs", "queen_hearts", "king_clubs", "king_hearts", "ace_clubs"});
        layout.push_back({"3_spades_closed", {0, 0}});
        layout.push_back({"8_spades", {0, -100}});
        Deal(layout, profile);
        SetOpenCard("7_clubs");
    }
};

using S = EveryScript;

// clang-format off
const ScriptCase kScriptCases[] = {
    {"Level_2", Flag::kStaminaTutor, 0, &S::StartTheSecondLevel, &S::TheStaminaBarIsThere},
    {"knight", "was_knight_meet", 1, &S::StartALevel},
    {"beduin", "was_beduin_meet", 2, &S::StartALevel},
    {"archer", "was_archer_meet", 3, &S::StartALevel},
    {"dwarf", "was_dwarf_meet", 4, &S::StartALevel},
    {"triton", "was_triton_meet", 5, &S::StartALevel},

    {"undo", Flag::kUndoTutor, 0, &S::DrawPastAMove, &S::TheDrawIsUndone},
    {"knight", "showTutorialDiaologFrom_knight", 1, &S::RunOutOfMoves, &S::TheCompanionActsForFree},
    {"beduin", "showTutorialDiaologFrom_beduin", 2, &S::RunOutOfMoves, &S::TheCompanionActsForFree},
    {"archer", "showTutorialDiaologFrom_archer", 3, &S::RunOutOfMoves, &S::TheCompanionActsForFree},
    {"dwarf", "showTutorialDiaologFrom_dwarf", 4, &S::StartALevel, &S::TheCompanionActsForFree},
    {"triton", "showTutorialDiaologFrom_triton", 5, &S::RunOutOfMoves, &S::TheCompanionActsForFree},
    {"cool_down", "", 6, &S::CallATiredCompanion},
    {"shot_arrow_to_locker", "", 6, &S::ShootAtASwamp, &S::ShootACard},

    {"wild_tutor", Flag::kWildTutor, 0, &S::UncoverAWildCard},
    {"wild_action_wild_tutor", Flag::kActionWildTutor, 0, &S::RunOutOfMovesWithAWildJack, &S::TheWildCardIsOpen},
    {"wild_add_tutor", Flag::kAddWildTutor, 0, &S::RunOutOfMovesWithoutWildCards, &S::AShopOpens},
    {"buy_cards_tutor", Flag::kBuyCardsTutor, 0, &S::RunOutOfMovesAndCards, &S::NothingIsBought},
    {"energy_bottle", "energy_bottle_tutor", 0, &S::FindABottle, &S::TheBottleFliesHome},
    {"was_tutor_starter_kit", Flag::kStarterKitTutor, 0, &S::StartALevel, &S::AShopOpens},
};
// clang-format on

TEST_P(EveryScript, ComesWhenDueAndLeavesTheLevelPlayable) {
    const ScriptCase& each = GetParam();
    // A failed assertion in a helper leaves only that helper. This wrapper ends the whole case, so
    // that no script is awaited after a trigger that went wrong.
    ASSERT_NO_FATAL_FAILURE((this->*each.trigger)());
    ASSERT_NO_FATAL_FAILURE(Read(each.script));
    if (each.outcome) {
        (this->*each.outcome)();
    }
    ExpectPlayable();
    // The player started without the flag, so "yes" in the stored profile shows that this run
    // saved it.
    if (!each.seenFlag.empty()) {
        EXPECT_EQ(SavedFlag(each.seenFlag), "yes");
    }
}

// Case names must be unique, and the five companions come twice. The meeting gets a suffix:
// `knight_story` beside `knight`.
INSTANTIATE_TEST_SUITE_P(Scripts, EveryScript, testing::ValuesIn(kScriptCases), [](const auto& each) {
    return std::string(each.param.script) + (each.param.seenFlag.ends_with("_meet") ? "_story" : "");
});

}  // namespace
