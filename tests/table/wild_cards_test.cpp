/*
 * Follows wild cards from their hiding place on the table to the row, and from there to the open
 * pile, including undo, reshuffle, purchase and tutorials. A test gives the player a stock as a
 * dotted list in a saved flag, deals a layout and may hide further wild cards in it with MakeWild.
 * It then compares the row, the pile, the table and the saved stock, which have to agree after
 * each move. Several tests act while a card is still in flight, because the order of the pile and
 * the stock must be right before it lands.
 */
#include "support/companion_test.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/columns.h"
#include "table/cards/table_cards.h"
#include "table/play/deck_top_ups.h"
#include "table/play/open_pile.h"
#include "table/play/undo.h"
#include "table/scoring/combo.h"
#include "table/wild/wild_cards.h"
#include "table/wild/wild_row.h"

#include <algorithm>

namespace {

using testing::ElementsAre;

class Wild : public CompanionTest {
protected:
    static ProfileBuilder Holding(std::string_view stock) {
        // Stamina is fixed at 30 so that a test can tell whether a move paid any.
        return Veteran().PlayerLevel(6).Stamina(30).Flag(Flag::kWildCards, stock);
    }

    std::vector<Ref<Card>> HiddenWildCards() {
        std::vector<Ref<Card>> cards = board().cards().AllCards();
        // Works on a copy of the table's list, so erasing the ordinary cards here does not touch
        // the board.
        std::erase_if(cards, [](Ref<Card> card) { return !card->m_cardWild; });
        return cards;
    }
};

TEST_F(Wild, TheCardUnderTheFingerIsPlayedOnReleaseAndCountsAsItsRank) {
    DealOnSeven(Apart({"8_clubs", "jack_clubs", "2_clubs"}), Holding("king_wild.10_wild.3_wild"));
    game().Press(RowSlot(0));
    game().Move(Vec2{0, 0});
    game().Release();
    EXPECT_EQ(RowNames().size(), 3u) << "sliding off the row calls it off";

    game().Press(RowSlot(0));
    // Sliding along the row moves the choice with the finger: the card that was pressed drops back
    // to 0 and the one now beneath is raised by 40.
    game().Move(RowSlot(1));
    game().Wait(0.3f);
    EXPECT_EQ(board().wildRow().Cards()[0]->node()->LocalPosition().y, 0);
    EXPECT_EQ(board().wildRow().Cards()[1]->node()->LocalPosition().y, 40);
    game().Release();
    game().Wait(1);

    EXPECT_EQ(ShownCard(), "10_wild");
    EXPECT_EQ(SavedFlag(Flag::kWildCards), "king_wild.3_wild");
    // A wild card neither counts towards the run nor earns the half point that an ordinary play
    // does.
    EXPECT_EQ(board().combo().Count(), 0);
    EXPECT_EQ(Profile().m_stamina, 30);
    // The 8 fitted the 7 but does not fit a 10, while the jack does, so the wild card really has
    // taken over as the open card.
    EXPECT_FALSE(board().pile().IsCardCanFlyToDeck(CardNamed("8_clubs")));
    PlayCards({"jack_clubs"});
}

TEST_F(Wild, ALandingLeavesAloneWhatWasPlayedOrDrawnDuringTheFlight) {
    DealOnSeven(Apart({"jack_clubs", "2_clubs"}), Holding("10_wild.3_wild"));
    game().Tap(RowSlot(0));
    PlayCards({"jack_clubs"});
    game().Wait(1);
    // The wild card was played first and so lies beneath the jack, even though the jack was played
    // while it was still flying.
    EXPECT_THAT(board().pile().Names(), ElementsAre("7_clubs", "10_wild", "jack_clubs"));
    EXPECT_EQ(ShownCard(), "jack_clubs");

    SetNextCard("5_hearts");
    // With the 10 gone, slot 0 now holds the 3. The draw overtakes it in the same way as the jack
    // did before.
    game().Tap(RowSlot(0));
    Draw();
    game().Wait(1);
    EXPECT_THAT(board().pile().Names(), ElementsAre("7_clubs", "10_wild", "jack_clubs", "3_wild", "5_hearts"));
    EXPECT_EQ(ShownCard(), "5_hearts");
}

TEST_F(Wild, AnUndoneJokerReturnsToTheRowEvenFromTheAir) {
    DealOnSeven(Apart({"2_clubs"}), Holding("4_wild.joker"));
    game().Tap(RowSlot(1));
    Use(NameAb::VIZARD);
    EXPECT_EQ(SavedFlag(Flag::kWildCards), "joker.4_wild");
    EXPECT_THAT(TableNames(), ElementsAre("2_clubs"));
    EXPECT_EQ(ShownCard(), "7_clubs");

    game().Tap(RowSlot(0));
    // Called straight after the tap, so the joker turns back in the air. Playing it once more must
    // leave a single joker in the pile; a landing left over from the first flight would add
    // another.
    board().undo().StartUndoAction();
    game().Wait(1);
    game().Tap(RowSlot(0));
    game().Wait(1);
    EXPECT_THAT(board().pile().Names(), ElementsAre("7_clubs", "joker"));
}

TEST_F(Wild, AnUncoveredWildCardLeavesItsColumnAndOpensWhatLayUnderIt) {
    DealOnSeven({{"2_clubs_closed", {0, 300}}, {"4_clubs_closed", {0, 180}}, {"8_clubs", {0, 60}}}, Holding("3_wild"));
    // With false the card keeps its rank and becomes "4_wild"; with true it becomes a joker.
    WildCards::MakeWild(CardNamed("4_clubs"), false);
    PlayCards({"8_clubs"});
    game().Wait(1);
    EXPECT_EQ(SavedFlag(Flag::kWildCards), "3_wild.4_wild");
    // The 4 went to the row without being played, so the 2 is left as the one card of the one
    // column, and it opens.
    EXPECT_THAT(board().columns().All(), ElementsAre(ElementsAre(CardNamed("2_clubs")->node())));
    EXPECT_TRUE(CardNamed("2_clubs")->m_opened);

    Use(NameAb::VIZARD);
    // The undo takes back the play of the 8 but not the find: the 4 stays in the row and does not
    // return to the table.
    EXPECT_THAT(TableNames(), ElementsAre("2_clubs", "8_clubs"));
    EXPECT_THAT(RowNames(), ElementsAre("3_wild", "4_wild"));
}

TEST_F(Wild, WildCardsAsTheLastCardsEndTheLevel) {
    DealOnSeven({{"2_clubs_closed", {0, 300}}, {"4_clubs_closed", {0, 180}}, {"8_clubs", {0, 60}}},
                Holding("3_wild").WithoutFlag(Flag::kWildTutor));
    // Nothing but wild cards lies under the 8. One play therefore uncovers the 4, then the joker,
    // and empties the table.
    WildCards::MakeWild(CardNamed("2_clubs"), true);
    WildCards::MakeWild(CardNamed("4_clubs"), false);
    PlayCards({"8_clubs"});
    WaitForDialog("WinDialog");
    // The tutorial for a first find is still due, as its flag was removed, yet it must not open
    // along with the win dialog.
    EXPECT_THAT(OpenDialogNames(), ElementsAre("WinDialog"));
    EXPECT_EQ(SavedFlag(Flag::kWildCards), "3_wild.4_wild.joker");
}

TEST_F(Wild, AboutOneLevelInNineHidesWildCardsAndOnlyFromAPlayerWhoHasNone) {
    constexpr int kDeals = 2000;
    const auto levelsWithWildCards = [this] {
        int levels = 0;
        for (int deal = 0; deal < kDeals; ++deal) {
            for (const Ref<Card> card : HiddenWildCards()) {
                EXPECT_FALSE(card->m_upperCard);
                // Turns the finds of the previous round back into plain cards, so that each round
                // starts with none hidden.
                card->m_cardWild = false;
                card->SetName("2_clubs");
            }
            board().wild().GenerateWildCard();
            EXPECT_LE(HiddenWildCards().size(), 2u);
            levels += !HiddenWildCards().empty();
        }
        return levels;
    };
    Deal(FivePiles(), Holding(""));
    // 0.11 of 2000 is 220, and the margin of 50 accepts 170 to 270. That is over three standard
    // deviations, so chance alone will rarely fail it.
    EXPECT_NEAR(levelsWithWildCards(), kDeals * 0.11, kDeals * 0.025);
    Deal(FivePiles(), Holding("3_wild"));
    EXPECT_EQ(levelsWithWildCards(), 0);
    // The very first level hides none either, even from a player with an empty row.
    Deal(FivePiles(), Holding(""), 1, 1);
    EXPECT_EQ(levelsWithWildCards(), 0);
}

TEST_F(Wild, TheReshuffleLeavesAWildCardAndTheCardsUnderItAlone) {
    DealOnSeven(FivePiles(), Holding("3_wild"));
    const Ref<Card> under = CardNamed("2_clubs");
    const Ref<Card> wild = CardNamed("2_diamonds");
    // Renames the 2 of diamonds to "2_wild", which is why the card is held by reference and
    // compared at the end.
    WildCards::MakeWild(wild, false);
    Use(NameAb::BEDUIN);
    EXPECT_EQ(under->Name(), "2_clubs");
    EXPECT_EQ(CardNamed("2_wild"), wild);
}

TEST_F(Wild, AddedCardsAreSortedInAndAFullRowOffersNoMore) {
    // The bad entries are "no_card" and the empty one between the two dots. The other four are
    // kept.
    Deal(FivePiles(), Holding("2_wild.no_card.joker..ace_wild.5_wild").Flag("cool_down_dwarf", "4"));
    EXPECT_EQ(game().TakeErrors().size(), 2u) << "two entries name no card";
    EXPECT_TRUE(game().CanTap("add_wild_card_button"));

    board().topUps().ApplyStarterKit(3, 2);
    game().Wait(2);
    const std::vector<std::string> names = RowNames();
    // Four valid cards and the two added make six, which fills the row and switches off the add
    // button.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_TRUE(std::ranges::is_sorted(names, [](const std::string& x, const std::string& y) {
        return CommonFunctions::SortingCard(RankOf(x), RankOf(y)) < 0;
    }));
    EXPECT_EQ(Profile().GetWildCards(), names);
    const engine::Rect row = board().wildRow().DeckFromWildObj()->WorldBounds();
    // The row is spread to its full width: the first card meets its left edge and the last its
    // right edge.
    EXPECT_NEAR(board().wildRow().Cards().front()->node()->WorldBounds().min.x, row.min.x, 0.01);
    EXPECT_NEAR(board().wildRow().Cards().back()->node()->WorldBounds().max.x, row.max.x, 0.01);
    EXPECT_FALSE(game().CanTap("add_wild_card_button"));
    EXPECT_EQ(companions().cooldowns().Of(NameAb::DWARF), 0);
}

TEST_F(Wild, CardsBoughtWithTheAddButtonJoinTheRowAndCanBePlayed) {
    DealOnSeven(FivePiles(), Holding("joker").Coins(40));
    game().Tap("add_wild_card_button");
    WaitForDialog("StoreWildCardsDialog");
    game().Tap("item_2/buy");
    WaitForNoDialog();
    game().Wait(1);
    // The purchase costs 30 of the 40 coins and brings three cards to join the joker.
    EXPECT_EQ(Profile().m_coins, 10);
    const std::vector<std::string> names = RowNames();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(Profile().GetWildCards(), names);

    // Slot 3 is the last of the four, so this would fail if the row had not made room for what was
    // bought.
    game().Tap(RowSlot(3));
    game().Wait(1);
    EXPECT_EQ(ShownCard(), names.back());
}

TEST_F(Wild, TheTutorialsComeWhenACardIsFoundWouldHelpAndIsMissed) {
    Layout layout = Apart({"9_clubs", "5_clubs", "king_clubs"});
    layout.push_back({"4_clubs_closed", {0, 0}});
    layout.push_back({"8_clubs", {0, -100}});
    DealOnSeven(
        layout,
        Holding("").WithoutFlag(Flag::kWildTutor).WithoutFlag(Flag::kActionWildTutor).WithoutFlag(Flag::kAddWildTutor));
    // The fourth card is the closed 4 under the 8. It is picked by its place in the layout.
    WildCards::MakeWild(board().cards().AllCards()[3], false);
    EXPECT_FALSE(game().CanTap("add_wild_card_button"));

    PlayCards({"8_clubs"});
    EXPECT_EQ(TakeTutorial(), "wild_tutor");
    // The 9 leaves a 5 and a king, neither of which fits it. The 4 in the row would let the 5 be
    // played, so the second tutorial comes now.
    PlayCards({"9_clubs"});
    EXPECT_EQ(TakeTutorial(), "wild_action_wild_tutor");
    game().Tap(RowSlot(0));
    PlayCards({"5_clubs"});
    // The king does not fit the 5 and the row is empty, so this is when the player is shown how to
    // add cards. Until then the button could not be tapped.
    EXPECT_EQ(TakeTutorial(), "wild_add_tutor");
    EXPECT_TRUE(game().CanTap("add_wild_card_button"));
}

}  // namespace
