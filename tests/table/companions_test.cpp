/*
 * Tests the companions' abilities: what each does to the table, what it costs, how long it cools
 * down and when a press is refused. EveryAbility runs one test over a table of abilities and
 * levels; Companionship holds the single stories. Most deal a small layout with the 7 of clubs
 * open, press a companion and wait for rest, and then read stamina, locks and cards. m_actionAb
 * tells a press that was taken from one that was refused, while stamina tells whether it was paid
 * for or refunded.
 */
#include "harness/levels.h"
#include "story/tutorial_dialog.h"
#include "support/companion_test.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/shots.h"
#include "table/cards/table_cards.h"
#include "table/companions/companion_button.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/hints.h"
#include "table/play/open_pile.h"
#include "table/play/undo.h"
#include "table/scoring/combo.h"
#include "table/scoring/level_end.h"

#include <algorithm>

namespace {

using enum NameAb;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The last companion, TRITON, joins at player level 5, with the others at 0 to 4.
constexpr int kAllJoined = 5;

// One ability at one level. In the row {GUARD, 2, 7, 12, 5, 1}, player level 7 gives the second
// ability level, which costs 12, cools down for 5 and leaves at least 1 move.
struct AbilityCase {
    NameAb name;
    int abilityLevel;
    int playerLevel;
    int cost;
    int cooldown;
    int cards;  // how many it opens, makes playable or knocks off
};

// clang-format off
constexpr AbilityCase kAbilityCases[] = {
    {VIZARD, 1, 0, 10, 2, 0},  {VIZARD, 2, 6, 6, 0, 0},     {VIZARD, 3, 12, 6, 0, 0},
    {GUARD, 1, 1, 15, 5, 0},   {GUARD, 2, 7, 12, 5, 1},     {GUARD, 3, 13, 12, 5, 5},
    {BEDUIN, 1, 2, 20, 8, 1},  {BEDUIN, 2, 8, 16, 8, 3},    {BEDUIN, 3, 14, 16, 8, 3},
    {ELVE, 1, 3, 20, 8, 1},    {ELVE, 2, 9, 16, 8, 2},      {ELVE, 3, 15, 16, 8, 3},
    {DWARF, 1, 4, 25, 10, 6},  {DWARF, 2, 10, 20, 10, 12},  {DWARF, 3, 16, 20, 10, 20},
    {TRITON, 1, 5, 35, 12, 2}, {TRITON, 2, 11, 30, 12, 3},  {TRITON, 3, 17, 30, 12, 4},
};
// clang-format on

class EveryAbility : public CompanionTest, public testing::WithParamInterface<AbilityCase> {
protected:
    void SetUp() override {
        const AbilityCase& use = GetParam();
        // Stamina is exactly the cost, so a right charge leaves 0.
        DealOnSeven(FivePiles(), Veteran().PlayerLevel(use.playerLevel).Stamina(static_cast<float>(use.cost)));
        m_tableBefore = TableNames();
        // Counted before the wizard's test draws a card, so that the undo has to bring the count
        // back to this.
        m_deckBefore = board().deck().Count();
    }

    void ExpectEffect(const AbilityCase& use) {
        const bool isTopLevel = use.abilityLevel == kTopAbilityLevel;
        const auto moves = std::ssize(board().hints().GetAvailableMoves());
        switch (use.name) {
        case VIZARD:
            // The undo returns the 7 that the draw had covered.
            EXPECT_EQ(ShownCard(), "7_clubs");
            EXPECT_EQ(board().deck().Count(), m_deckBefore);
            EXPECT_EQ(bool(game().Find("cardHelper")), isTopLevel);
            break;
        case GUARD:
            EXPECT_NE(RankOf(ShownCard()), "7");
            EXPECT_EQ(ShownCard() == kJoker, isTopLevel);
            // At least, because the new open card may suit more cards than promised.
            EXPECT_GE(moves, use.cards);
            break;
        case BEDUIN:
            // The same names in another order: cards change places, and none is added or lost.
            EXPECT_NE(TableNames(), m_tableBefore);
            EXPECT_THAT(TableNames(), UnorderedElementsAreArray(m_tableBefore));
            EXPECT_GE(moves, use.cards);
            // The comparison adds 1 at the top level, where the deck gains a card.
            EXPECT_EQ(board().deck().Count(), m_deckBefore + isTopLevel);
            break;
        case DWARF:
            EXPECT_EQ(std::ranges::count_if(board().cards().AllCards(), [](Ref<Card> card) { return card->m_opened; }),
                      5 + use.cards);
            break;
        case ELVE:
        case TRITON:
            EXPECT_EQ(board().cards().Count(), std::ssize(m_tableBefore) - use.cards);
            // Cards that are shot don't go to the pile, and a shot leaves nothing to undo.
            EXPECT_THAT(board().pile().Names(), ElementsAre("7_clubs"));
            EXPECT_FALSE(board().undo().HasSteps());
            EXPECT_EQ(board().combo().Count(), use.name == ELVE ? 1 : 0);
            break;
        }
    }

    std::vector<std::string> m_tableBefore;
    int m_deckBefore = 0;
};

TEST_P(EveryAbility, HasItsEffectCostAndCooldown) {
    const AbilityCase& use = GetParam();
    const CompanionKind& kind = KindOf(use.name);
    const Ref<Node> button = companions().ButtonOf(use.name)->node();
    EXPECT_EQ(button->Get<Image>("img")->GetSprite().Name(), Format("{0}_{1}", kind.key, use.abilityLevel));
    if (use.name == VIZARD) {
        // The wizard needs a step to take back.
        Draw();
    }
    Use(use.name);

    ExpectEffect(use);
    ExpectTruePictures();
    EXPECT_EQ(board().GetState(), GameState::PLAY);
    EXPECT_EQ(SavedAttribute("stamina"), "0");
    EXPECT_EQ(Profile().GetCountColdown(kind.character), use.cooldown);
    const Ref<Node> label = button->Search("cooldown_label");
    // A hidden label stands for no cooldown and is read as 0.
    EXPECT_EQ(label->IsActiveInTree() ? label->Get<Text>()->GetText() : "0", ToString(use.cooldown));
}

INSTANTIATE_TEST_SUITE_P(Companions, EveryAbility, testing::ValuesIn(kAbilityCases), [](const auto& each) {
    return Format("{0}{1}", KindOf(each.param.name).character, each.param.abilityLevel);
});

class Companionship : public CompanionTest {
protected:
    static ProfileBuilder Player(int level = kAllJoined) { return Veteran().PlayerLevel(level).Stamina(50); }

    bool IsCurtained(NameAb name) { return companions().ButtonOf(name)->node()->Search("curtain")->IsActive(); }
};

TEST(CompanionCover, DrawsBackAsStaminaNearsTheCost) {
    // With a price of 20 these points follow 1.2 - stamina / 20, held at 1: 10 gives 0.7 and 19
    // gives 0.25. At the full price the cover drops to 0.
    for (const auto& [stamina, fill] : {std::pair{0.0f, 1.0f}, {4, 1}, {10, 0.7f}, {19, 0.25f}, {20, 0}, {50, 0}}) {
        EXPECT_NEAR(CoverFill(stamina, 20), fill, 1e-5) << stamina;
    }
}

TEST_F(Companionship, ACooldownCountsPlayedCardsAndCarriesOverToTheNextLevel) {
    DealOnSeven(Apart({"8_clubs", "9_clubs", "2_clubs"}), Player().Flag("cool_down_knight", "3"));
    TapCompanion(GUARD);
    EXPECT_FALSE(board().locks().m_actionAb);
    EXPECT_EQ(TakeTutorial(), "cool_down");

    // The played 8 takes the cooldown from 3 to 2; the draw doesn't count.
    PlayCards({"8_clubs"});
    Draw();
    EXPECT_EQ(Label("knight_button/cooldown_label"), "2");

    game().Relaunch();
    WaitForScene();
    EnterLevel(game(), 7, 2);
    // The 8 and 9 need a 7 below them again. Playing both uses up the remaining 2.
    SetOpenCard("7_clubs");
    EXPECT_EQ(Label("knight_button/cooldown_label"), "2");
    PlayCards({"8_clubs", "9_clubs"});
    game().Wait(2);
    EXPECT_FALSE(IsCurtained(GUARD));
    Use(GUARD);
}

TEST_F(Companionship, APressIsRefusedBeforeJoiningAndWhileAnotherAbilityRuns) {
    // At player level 2 BEDUIN has joined and ELVE, who comes at 3, has not.
    DealOnSeven(FivePiles(), Player(2));
    TapCompanion(ELVE);
    EXPECT_FALSE(board().locks().m_actionAb);

    TapCompanion(GUARD);
    TapCompanion(BEDUIN);
    TapCompanion(GUARD);
    WaitForRest();
    // One charge of 15 from 50: the two presses during GUARD's ability cost nothing.
    EXPECT_EQ(Profile().m_stamina, 35);
}

TEST_F(Companionship, ACancelledAimIsRefundedOnceAndShootsNothing) {
    DealOnSeven(FivePiles(), Player());
    TapCompanion(ELVE);
    WaitForAim();
    EXPECT_EQ(Profile().m_stamina, 30);

    // The first tap cancels the aim and returns the 20. The second must neither return them again
    // nor start a new aim.
    TapCompanion(ELVE);
    TapCompanion(ELVE);
    TapCard("king_clubs");
    WaitForRest();
    EXPECT_EQ(Profile().m_stamina, 50);
    EXPECT_TRUE(CardNamed("king_clubs"));
    EXPECT_FALSE(IsCurtained(ELVE));
    EXPECT_FALSE(game().Find("sight"));
}

TEST_F(Companionship, ACardThatAnObstacleUncoversDuringTheAimIsMarked) {
    DealOnSeven(FivePiles(), Player());
    TapCompanion(ELVE);
    WaitForAim();
    // Knocks a card off without the companion's doing, while the aim is on.
    MakeShotAction(board(), CardNamed("king_clubs"));
    game().Wait(2);

    const auto isMark = [](Ref<Node> node) { return node->Name().starts_with("target_mark"); };
    // One mark for each of the five piles, so the card that came to light has got its own.
    EXPECT_EQ(std::ranges::count_if(Scene::Root()->Descendants(), isMark), 5);
}

TEST_F(Companionship, AShotAtTheLastCardWinsTheLevel) {
    for (const NameAb name : {ELVE, TRITON}) {
        // Player level 17 gives both their top level, with 3 and 4 shots for a single card.
        DealOnSeven(Apart({"2_clubs"}), Player(17));
        Use(name);
        WaitForDialog("WinDialog");
    }
}

TEST_F(Companionship, TheWizardIsPaidOnlyForAnUndoThatHappens) {
    // At player level 6 the wizard costs 6 and has no cooldown, so a refusal here has another
    // cause.
    DealOnSeven(Apart({"8_clubs", "9_clubs"}), Player(6));
    EXPECT_TRUE(IsCurtained(VIZARD));
    TapCompanion(VIZARD);
    EXPECT_FALSE(board().locks().m_actionAb) << "there is nothing to undo";

    PlayCards({"8_clubs"});
    EXPECT_FALSE(IsCurtained(VIZARD));
    const float stamina = Profile().m_stamina;
    StartTutorial("cool_down");
    // Clicks the button itself, since a tap on the screen would be caught by the dialog.
    companions().ButtonOf(VIZARD)->GetButton()->Click();
    EXPECT_FALSE(board().locks().m_actionAb) << "a dialog is open";
    TakeTutorial();

    TapCompanion(VIZARD);
    // Long enough for the undo to be under way, and short enough for the open card to vanish
    // before it is done.
    game().Wait(0.8f);
    board().deck().ChangeDeckCard({});  // as an obstacle does that has eaten the open card
    WaitForRest();
    EXPECT_EQ(Profile().m_stamina, stamina);
    EXPECT_FALSE(board().locks().m_onUndoAction);

    SetOpenCard("8_clubs");
    // The last card on the table, so the level is won. TapCard doesn't wait for it to land.
    TapCard("9_clubs");
    // With the undo's own time lock lifted, the refusal must come from the level's end.
    Globals.gTimeToLockUndo = 0;
    TapCompanion(VIZARD);
    EXPECT_FALSE(board().locks().m_actionAb) << "the level has ended";
}

TEST_F(Companionship, AUseThatTheLevelsEndOvertakesIsDropped) {
    for (const NameAb name : {BEDUIN, ELVE}) {
        DealOnSeven(FivePiles(), Player());
        TapCompanion(name);
        // ELVE is caught while aiming, and BEDUIN right after the press.
        if (name == ELVE) {
            WaitForAim();
        }
        board().levelEnd().CheckWinState(true, 0);
        WaitForRest();
        EXPECT_EQ(board().GetState(), GameState::WIN);
        // All 50 are back, though the win came in the middle of the use.
        EXPECT_EQ(Profile().m_stamina, 50);
    }
}

TEST_F(Companionship, TooLittleStaminaOpensTheStoreAndTheWizardIsNeverFree) {
    // 9 is one short of the wizard's 10 and well below GUARD's 15.
    DealOnSeven(FivePiles(), Player().Stamina(9));
    const auto expectStore = [this](NameAb name) {
        TapCompanion(name);
        WaitForDialog("StoreStaminaDialog");
        game().Tap("close_button");
        WaitForNoDialog();
        EXPECT_EQ(Profile().m_stamina, 9);
        EXPECT_FALSE(board().locks().m_actionAb);
    };
    expectStore(GUARD);

    Draw();
    // A tutorial makes a use free, but not the wizard's: his press still opens the store and
    // leaves the free use standing. The draw before it gives him something to undo.
    companions().StartAbTutorial(DWARF);
    TakeTutorial();
    expectStore(VIZARD);
    EXPECT_TRUE(companions().IsAbTutorialShow());
}

TEST_F(Companionship, TheDwarfOpensAtLeastFiveCardsOrAllThereAre) {
    for (const auto& [piles, stillClosed] : {std::pair{1, 0}, {2, 3}}) {
        Layout layout = FivePiles();
        // Keeps the lowest one or two cards of each pile, so 5 or 10 cards. All five end up open,
        // while of ten 3 stay closed.
        layout.resize(piles * 5);
        DealOnSeven(layout, Player());
        Use(DWARF);
        EXPECT_EQ(std::ranges::count_if(board().cards().AllCards(), [](Ref<Card> card) { return !card->m_opened; }),
                  stillClosed);
    }
}

TEST_F(Companionship, TheSwordLeavesGhostsThatDieOut) {
    DealOnSeven(FivePiles(), Player());
    const auto swords = [this] {
        return std::ranges::count_if(board().m_overInterfaceLayer->Children(),
                                     [](Ref<Node> child) { return child->Name().starts_with("track_sword"); });
    };
    TapCompanion(GUARD);
    ASSERT_TRUE(game().WaitUntil([&] { return swords() > 0; }, 5));
    // Time for several ghosts to appear. If ghosts left ghosts of their own, there would soon be
    // far more than 20.
    game().Wait(0.6f);
    EXPECT_GT(swords(), 1);
    EXPECT_LT(swords(), 20) << "ghosts leave no ghosts";
    WaitForRest();
    EXPECT_EQ(swords(), 0);
}

TEST_F(Companionship, ATutorialWaitsUntilThePlayerIsStuckAndMakesOneUseFree) {
    DealOnSeven(Apart({"8_clubs", "9_clubs", "3_clubs"}),
                Player(1).Stamina(0).WithoutFlag("showTutorialDiaologFrom_knight"));
    PlayCards({"8_clubs"});
    // The 9 still fits on the 8, so the player isn't stuck. Once it is played, the 3 fits nothing.
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
    PlayCards({"9_clubs"});
    EXPECT_EQ(TakeTutorial(), "knight");

    // Still too little for GUARD's 15, so the use can only go through as the free one.
    Profile().ChangeStaminaCount(10, true, true);
    Use(GUARD);
    // The 3 left on the table fits on a 4.
    EXPECT_EQ(RankOf(ShownCard()), "4");
    EXPECT_EQ(Profile().m_stamina, 11);
    EXPECT_FALSE(companions().IsAbTutorialShow());
}

TEST_F(Companionship, AScriptedPressDeadensTheOtherButtonsUntilItEndsOrIsWithdrawn) {
    DealOnSeven(FivePiles(), Player());
    companions().TutorialClickOnAb("archer");
    WaitForAim();
    game().Tap("add_wild_card_button");
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
    // Pressing the aiming companion again withdraws the scripted press and refunds it.
    TapCompanion(ELVE);
    WaitForRest();
    EXPECT_EQ(Profile().m_stamina, 50);
    EXPECT_TRUE(IsCurtained(ELVE));

    companions().TutorialClickOnAb("knight");
    WaitForRest();
    EXPECT_NE(RankOf(ShownCard()), "7");
    // The same button that was dead during the first press works once the second has ended.
    game().Tap("add_wild_card_button");
    WaitForDialog("StoreWildCardsDialog");
}

TEST_F(Companionship, AFeedingThatLeavesNoMoveAlsoBringsTheTutorial) {
    DealOnSeven({{"random_card_swamp", {0, 0}}}, Player(2).WithoutFlag("showTutorialDiaologFrom_beduin"));
    // The random card gets a fixed name, so that the test knows what fits.
    board().obstacles().All().at(0)->LockedCard()->SetName("8_clubs");
    // On a 2 the 8 doesn't fit, so no move is left once the deck's card has turned.
    SetNextCard("2_hearts");
    game().Tap(Vec2{0, 0});
    WaitForDialog("TutorialDialog");
    EXPECT_EQ(TakeTutorial(), "beduin");
}

TEST_F(Companionship, UndoingAFeedingThatTurnedADeckCardLetsNoTwoAbilitiesOverlap) {
    DealOnSeven({{"random_card_swamp", {0, 0}}}, Player());
    board().obstacles().All().at(0)->LockedCard()->SetName("8_clubs");
    game().Tap(Vec2{0, 0});
    game().Wait(3);
    TapCompanion(VIZARD);
    // The step is gone from the list before the undo has finished, and the dwarf is pressed in
    // that gap.
    ASSERT_TRUE(game().WaitUntil([this] { return !board().undo().HasSteps(); }, 3));
    const float stamina = Profile().m_stamina;

    TapCompanion(DWARF);
    game().Wait(0.7f);
    Use(GUARD);
    // Just GUARD's 15 is missing; the dwarf's 25 was not charged.
    EXPECT_EQ(Profile().m_stamina, stamina - 15) << "the dwarf was pressed during the undo";
}

TEST_F(Companionship, AnAimAtAnObstacleIsExplainedAndGoesOn) {
    DealOnSeven({{"random_card_swamp", {0, 0}}, {"2_clubs", {300, 0}}}, Player());
    board().obstacles().All().at(0)->LockedCard()->SetName("8_clubs");
    TapCompanion(ELVE);
    WaitForAim();
    // The tap hits the obstacle instead of a card. The explanation must not end the aim, as the
    // shot at the 2 then shows.
    game().Tap(Vec2{0, 0});
    EXPECT_EQ(TakeTutorial(), "shot_arrow_to_locker");

    TapCard("2_clubs");
    WaitForRest();
    EXPECT_THAT(TableNames(), ElementsAre("8_clubs"));
    EXPECT_EQ(board().obstacles().All().size(), 1u);
}

TEST_F(Companionship, ObstaclesShieldTheirCards) {
    Layout layout = FivePiles();
    // Put first in the list, so it lies beneath the piles.
    layout.insert(layout.begin(), {"random_card_swamp", {0, -170}});
    for (const NameAb name : {BEDUIN, TRITON}) {
        DealOnSeven(layout, Player(17));
        const Ref<Card> held = board().obstacles().All().at(0)->LockedCard();
        const std::string heldName = held->Name();
        Use(name);
        // The reference would be false if the held card had been shot, and its name would differ
        // if it had been swapped.
        ASSERT_TRUE(held);
        EXPECT_EQ(held->Name(), heldName);
        ExpectTruePictures();
    }

    // The one card is held by an obstacle, so the archer has no target, and nothing is charged.
    DealOnSeven({{"random_card_swamp", {0, 0}}}, Player());
    TapCompanion(ELVE);
    WaitForDialog("TutorialDialog");
    EXPECT_THAT(game().VisibleTexts(), testing::Contains(GameText(147)));
    EXPECT_EQ(Profile().m_stamina, 50);
}

TEST_F(Companionship, ANewcomerSpeaksAndThenPlayBegins) {
    Launch(Player().Flag(Flag::kShowNewAbInfo, "knight_2"));
    // The phrases must be in place before the level loads. Deal would wait until play has begun
    // and miss the newcomer's state.
    game().device().assets.Put("data/phrases/knight_2.xml",
                               R"(<root><phrases><phrase text="6060" skip_by_click="1"/></phrases></root>)");
    PutLayout(FivePiles(), 7, 2);
    LoadLevel(game(), 7, 2);
    ASSERT_TRUE(game().WaitUntil([] { return GameBoard::Current() && Scene::Find("DialogLayer/knight"); }));
    EXPECT_EQ(board().GetState(), GameState::SHOW_NEW_AB);
    // Play begins without a tap, although the phrase could be skipped by one.
    WaitForPlay();
    game().Wait(2);
    EXPECT_FALSE(Scene::Find("DialogLayer/knight"));
    EXPECT_EQ(SavedFlag(Flag::kShowNewAbInfo), "");
}

TEST_F(Companionship, ANewcomerWhoCannotBeShownDoesNotHoldPlayUp) {
    // A note without a number, one with a part too many, and one for which there are no phrases.
    for (const std::string_view note : {"knight", "knight_2_3", "knight_without-phrases"}) {
        // Deal itself asserts that play is reached; the errors show that the note was noticed.
        Deal(FivePiles(), Player().Flag(Flag::kShowNewAbInfo, note));
        EXPECT_THAT(game().TakeErrors(), testing::Not(IsEmpty())) << note;
    }
}

}  // namespace
