/*
 * Plays short hands on small dealt tables and checks what a tap, a draw or an undo does to the
 * cards, the open pile, the deck, the run and the stamina. A test deals a layout, usually fixes
 * the open card and, where a draw matters, the next deck card, and then acts through the game as a
 * player would. The tests about overlapping moves send the next action with no wait between, so
 * that it arrives while a card is still flying or turning. The undo tests compare the table with
 * its state before the step, and several then repeat the move to show that nothing stale was left
 * behind.
 */
#include "support/table_test.h"
#include "table/cards/card.h"
#include "table/cards/columns.h"
#include "table/cards/level_layout.h"
#include "table/cards/table_cards.h"
#include "table/play/deck.h"
#include "table/play/open_pile.h"
#include "table/play/undo.h"
#include "table/scoring/combo.h"
#include "table/scoring/stars.h"

namespace {

class Playing : public TableTest {
protected:
    /// An 8 on a closed 9 and a closed king, and a 6 on that king too.
    static Layout Peak() {
        // Playing the 8 bares the 9 but leaves the king under the 6, so one layout shows both a
        // card that opens and one that must not.
        return {{"9_clubs_closed", {-90, 200}},
                {"king_clubs_closed", {90, 200}},
                {"8_hearts", {0, 80}},
                {"6_spades", {180, 80}}};
    }

    void UndoLastStep() {
        board().undo().StartUndoAction();
        // Starting the undo does not finish it; the second of game time lets the cards travel back
        // before anything is checked.
        game().Wait(1);
    }
};

TEST_F(Playing, APlayMovesTheCardAndOpensOnlyWhatItAloneCovered) {
    Deal(Peak(), Veteran().Stamina(10));
    SetOpenCard("7_clubs");
    EXPECT_EQ(CardNamed("8_hearts")->Collider()->Size(), kCardSize);
    PlayCards({"8_hearts"});

    EXPECT_EQ(ShownCard(), "8_hearts");
    // The face sprite is checked as well as the flag elsewhere, since a closed card shows
    // "card_closed_1" instead.
    EXPECT_EQ(CardNamed("9_clubs")->CardImage()->GetSprite().Name(), "9_clubs");
    EXPECT_FALSE(CardNamed("king_clubs")->m_opened);
    EXPECT_EQ(Label("combo_count_label"), "1");
    // One play is worth half a point of stamina, so 10 becomes 10.5, and it is already saved.
    EXPECT_EQ(SavedAttribute("stamina"), "10.5");
}

TEST_F(Playing, WrongAndCoveredCardsStay) {
    Deal({{"8_clubs", {0, 200}}, {"jack_hearts", {0, 80}}});
    SetOpenCard("7_clubs");

    // At y 270 the tap reaches the 8 alone. It would fit the 7 but lies under the jack, and that
    // refusal makes no sound.
    game().Tap(Vec2{0, 270});
    EXPECT_EQ(TimesHeard("click_on_wrong_card"), 0);
    game().Tap(Vec2{0, 150});  // both lie here, and the jack is on top
    EXPECT_EQ(TimesHeard("click_on_wrong_card"), 2);
    game().Wait(1);
    EXPECT_EQ(board().cards().Count(), 2);
    EXPECT_EQ(CardNamed("jack_hearts")->node()->Position(), (Vec2{0, 80}));
}

TEST_F(Playing, TheNextPlayFitsTheCardInTheAirEvenPastADraw) {
    Deal(Apart({"8_hearts", "9_clubs", "4_clubs"}));
    SetOpenCard("7_clubs");
    SetNextCard("queen_clubs");
    game().Tap("8_hearts");
    TapDeck();
    // The 8 is still in the air and the queen has been drawn. The 9 fits the 8 and not the queen,
    // so it can be accepted only by looking at the flying card.
    game().Tap("9_clubs");
    game().Wait(2);
    EXPECT_FALSE(CardNamed("9_clubs"));
    EXPECT_EQ(ShownCard(), "9_clubs");
}

TEST_F(Playing, AnOvertakenFlightDoesNotHideTheOpenCard) {
    Deal(Apart({"8_hearts", "4_clubs"}));
    SetOpenCard("7_clubs");
    SetNextCard("queen_clubs");
    game().Tap("8_hearts");
    TapDeck();
    // Long enough for the 8 to land. It was tapped before the draw, so it belongs beneath the
    // queen however late it arrives.
    game().Wait(2);
    EXPECT_EQ(ShownCard(), "queen_clubs");
}

TEST_F(Playing, ADeckTapDuringATurnNeitherDrawsNorEndsTheRun) {
    Deal(Apart({"jack_hearts", "4_clubs"}));
    SetOpenCard("7_clubs");
    SetNextCard("queen_clubs");
    TapDeck();
    game().Tap("jack_hearts");
    // The jack has just been played on the turning queen. This tap must be ignored: the count
    // stays at 14, one draw from 15, and the run of one is not ended.
    TapDeck();
    EXPECT_EQ(board().deck().Count(), 14);
    EXPECT_EQ(board().combo().Count(), 1);
}

TEST_F(Playing, BeginnersGetAPulseAfterFourIdleSeconds) {
    for (const auto& [turnId, pulses] : {std::pair{1, true}, {2, false}}) {
        Deal(Apart({"8_hearts", "4_clubs"}), Veteran(), turnId, 2);
        SetOpenCard("7_clubs");
        // 3.8 seconds and then 0.4 more put the two checks on either side of the four-second mark.
        // The 4 does not fit the 7, so it must stay still in both turns.
        game().Wait(3.8f);
        EXPECT_EQ(CardNamed("8_hearts")->node()->Scale().x, 1);
        game().Wait(0.4f);
        EXPECT_EQ(CardNamed("8_hearts")->node()->Scale().x > 1.05f, pulses);
        EXPECT_EQ(CardNamed("4_clubs")->node()->Scale().x, 1);
    }
}

TEST_F(Playing, DrawingPastAPlayableCardMakesItWiggle) {
    Deal(Apart({"8_hearts", "4_clubs"}));
    SetOpenCard("7_clubs");
    TapDeck();
    EXPECT_EQ(TimesHeard("has_right_card"), 1);
    // The 8 could have gone on the 7 and is the one pointed out; the 4 could not, so its angle
    // stays 0.
    EXPECT_GT(CardNamed("8_hearts")->CardImage()->node()->Angle(), 3);
    EXPECT_EQ(CardNamed("4_clubs")->CardImage()->node()->Angle(), 0);
}

TEST_F(Playing, OnlyTheLastCardOfAColumnLeavesABottleAndNeverTheTablesLast) {
    Deal({{"9_clubs", {0, 200}}, {"8_hearts", {0, 80}}, {"10_clubs", {400, 80}}}, Veteran().Stamina(5));
    // Clearing the table of finds first leaves the bottle as the sole entry, which takes chance
    // out of the test.
    Globals.gFindResProbByLevelUp[0] = {};
    Globals.gFindResProbByLevelUp[0].AddValue("energy_bottle", 1);
    SetOpenCard("7_clubs");
    EXPECT_EQ(board().columns().All().size(), 2U);

    PlayCards({"8_hearts"});
    EXPECT_EQ(Profile().m_stamina, 5.5f);
    PlayCards({"9_clubs"});
    // The 8 brought 5 to 5.5. The 9 ends its column, so it adds its half point and a bottle of 20:
    // 5.5 + 0.5 + 20 = 26. The profile has it at once, while the counter on the bar catches up
    // later.
    EXPECT_EQ(Profile().m_stamina, 26);
    EXPECT_LT(board().topBar().m_visualStaminaCount, 7);
    game().Wait(2);
    EXPECT_EQ(board().topBar().m_visualStaminaCount, 26);
    EXPECT_FALSE(game().Find("energy_bottle"));
    PlayCards({"10_clubs"});
    // The 10 ends its column too, but it is the last card on the table, so it brings just the half
    // point.
    EXPECT_EQ(Profile().m_stamina, 26.5f);
}

TEST_F(Playing, UndoPutsTheCardBackAndClosesWhatItOpened) {
    Deal(Peak());
    SetOpenCard("7_clubs");
    PlayCards({"8_hearts"});
    UndoLastStep();

    EXPECT_EQ(ShownCard(), "7_clubs");
    EXPECT_LT(engine::Distance(CardNamed("8_hearts")->node()->Position(), {0, 80}), 0.01f);
    EXPECT_EQ(CardNamed("9_clubs")->CardImage()->GetSprite().Name(), "card_closed_1");
    EXPECT_EQ(Label("combo_count_label"), "0");
    EXPECT_EQ(BarFill("pending_bar"), 0);
    // Both cards are played again to show that the undone 8 can be tapped and that the 9 opens a
    // second time.
    PlayCards({"8_hearts", "9_clubs"});
}

TEST_F(Playing, ACardUndoneInFlightCanBePlayedAgain) {
    Deal(Peak());
    SetOpenCard("7_clubs");
    const Ref<Card> card = CardNamed("8_hearts");
    game().Tap("8_hearts");
    UndoLastStep();

    // Compares the card object and not just its name: the undo must hand back the very card that
    // was flying, not a copy.
    EXPECT_EQ(CardNamed("8_hearts"), card);
    EXPECT_TRUE(board().pile().FlyingCards().empty());
    EXPECT_FALSE(CardNamed("9_clubs")->m_opened);
    PlayCards({"8_hearts", "9_clubs"});
}

TEST_F(Playing, UndoClosesNoOtherCardInPlaceOfOneThatIsGone) {
    Deal({{"king_clubs_closed", {90, 200}},
          {"9_clubs_closed", {-90, 200}},
          {"8_hearts", {0, 80}},
          {"6_spades", {180, 80}}});
    SetOpenCard("7_clubs");
    PlayCards({"8_hearts"});
    const Ref<Card> gone = CardNamed("9_clubs");
    // The 9 was opened by the step about to be undone. With it gone, the undo has nothing to close
    // and must not settle on a neighbour.
    board().cards().RemoveCard(gone);
    gone->node()->Destroy();
    UndoLastStep();
    EXPECT_EQ(CardNamed("king_clubs")->CardImage()->GetSprite().Name(), "card_closed_1");
}

TEST_F(Playing, UndoingADrawBringsBackTheRunWhetherItWasBankedOrDropped) {
    const std::vector<std::string> run = {"8_hearts", "9_hearts", "10_hearts", "jack_hearts", "queen_hearts"};
    // A run of three is dropped by the draw, and a run of five is banked. The last case repeats
    // the banked run with a single card in the deck, so the draw empties it and the undo has to
    // refill it.
    for (const auto& [length, banked, deck] : {std::tuple{3, 0, 15}, {5, 5, 15}, {5, 5, 1}}) {
        SCOPED_TRACE(Format("a run of {0}, a deck of {1}", length, deck));
        std::vector<std::string> names = run;
        names.push_back("4_clubs");
        Deal(Apart(names));
        DrawUntil(deck);
        SetOpenCard("7_clubs");
        PlayCards({run.begin(), run.begin() + length});
        SetNextCard("2_clubs");
        Draw();
        EXPECT_EQ(board().stars().Series(), banked);
        // Read after the draw, so the undo is shown to keep the earned count the same while the
        // series goes from banked back to pending.
        const int stars = board().stars().EarnedCount();

        UndoLastStep();
        EXPECT_EQ(board().stars().Series(), 0);
        EXPECT_EQ(BarFill("banked_bar"), 0);
        EXPECT_EQ(board().stars().EarnedCount(), stars);
        EXPECT_EQ(Label("combo_count_label"), ToString(length));
        EXPECT_EQ(bool(game().Find("end_combo_button")), banked > 0);
        EXPECT_EQ(board().deck().Count(), deck);
        // Drawing again must turn up the same 2, so the undo has put it back on top of the deck.
        Draw();
        EXPECT_EQ(ShownCard(), "2_clubs");
    }
}

TEST_F(Playing, UndoWaitsForADeckCardThatIsTurning) {
    Deal(Peak());
    TapDeck();
    UndoLastStep();
    // The first undo comes while the drawn card is still turning and changes nothing. The second,
    // a second later, returns the card and brings the count to 15.
    EXPECT_EQ(board().deck().Count(), 14);
    UndoLastStep();
    EXPECT_EQ(board().deck().Count(), 15);
}

}  // namespace
