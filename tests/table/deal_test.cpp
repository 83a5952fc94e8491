#include "harness/levels.h"
#include "support/companion_test.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/level_layout.h"
#include "table/cards/table_cards.h"
#include "table/play/deck.h"
#include "table/play/open_pile.h"
#include "table/play/true_cards.h"
#include "table/wild/wild_cards.h"

#include <map>

namespace {

using Counts = std::map<std::string, int>;

class ADeal : public CompanionTest {
protected:
    /// Every card of the table, face up or not, and of the deck; with `withPile` also those of the pile.
    Counts Shown(bool withPile = true) {
        Counts shown;
        for (const Ref<Card> card : board().cards().AllCards()) {
            ++shown[card->Name()];
        }
        std::vector<std::string> names = board().deck().Names();
        if (withPile) {
            std::ranges::copy(board().pile().Names(), std::back_inserter(names));
        }
        for (const std::string& name : names) {
            ++shown[name];
        }
        return shown;
    }

    /// The cards that a layout's images name, however they spell them.
    static Counts Named(const std::vector<std::string>& images) {
        Counts named;
        for (const std::string& image : images) {
            if (const std::string face = CardFaceOf(image).name; IsCardName(face)) {
                ++named[face];
            }
        }
        return named;
    }

    /// Each upper card on the card of the same place below.
    static Layout Stacked(const std::vector<std::string>& under, const std::vector<std::string>& upper) {
        Layout layout = Apart(under);
        for (std::size_t i = 0; i < upper.size(); ++i) {
            layout.push_back({upper[i], layout[i].position});
        }
        return layout;
    }

    /// Launches with that seed, and enters the layout as level 7-2.
    void DealSeeded(const Layout& layout, std::uint64_t seed, const ProfileBuilder& profile = Veteran()) {
        Launch(profile, {.seed = seed});
        PutLayout(layout, 7, 2);
        LoadLevel(game(), 7, 2);
        WaitForPlay();
    }

    /// The opening card and up to that many draws, as the pile shows them.
    std::vector<std::string> OpenAndDraw(int draws) {
        for (; draws > 0 && !board().deck().IsEmpty(); --draws) {
            Draw();
        }
        return board().pile().Names();
    }

    /// Those of the pile that repeat an earlier one, or a card of the table.
    std::vector<std::string> RepeatedOnThePile() {
        Counts seen;
        for (const Ref<Card> card : board().cards().AllCards()) {
            ++seen[card->Name()];
        }
        std::vector<std::string> repeated;
        for (const std::string& name : board().pile().Names()) {
            if (seen[name]++ > 0) {
                repeated.push_back(name);
            }
        }
        return repeated;
    }

    /// The cards shown more often than the layout names them.
    static std::vector<std::string> Repeated(const Counts& shown, const Counts& named) {
        std::vector<std::string> repeated;
        for (const auto& [name, count] : shown) {
            const auto layout = named.find(name);
            if (count > std::max(1, layout == named.end() ? 0 : layout->second)) {
                repeated.push_back(Format("{0} x{1}", name, count));
            }
        }
        return repeated;
    }
};

// These tables and their decks take fewer cards than one pack holds, so the shared deck does not run out. The open card
// is left out: it is made to fit, and may find every card of its rank dealt already.
TEST_F(ADeal, OfAShippedLevelShowsNoCardTwiceAlsoAfterARestart) {
    struct Case {
        int turnId;
        int handId;
        std::uint64_t seed;
    };
    for (const Case& level : {Case{21, 1, 7}, Case{21, 1, 8}, Case{2, 3, 1}, Case{47, 2, 3}, Case{60, 2, 4}}) {
        SCOPED_TRACE(Format("{0}-{1} seed {2}", level.turnId, level.handId, level.seed));
        Launch(Veteran(), {.seed = level.seed});
        EnterLevel(game(), level.turnId, level.handId);
        const std::vector<CardInfo> slots = ReadLayout(LayoutPath(level.turnId, level.handId)).value();
        std::vector<std::string> images;
        for (const CardInfo& slot : slots) {
            images.push_back(slot.m_cardName);
        }
        const Counts named = Named(images);
        ASSERT_FALSE(named.empty());
        EXPECT_THAT(Repeated(Shown(false), named), testing::IsEmpty());

        board().RestartGameBoard();
        game().Wait(0.1f);
        WaitForPlay();
        // The restart keeps the countdown to the next card made to fit, which may have come down on the top card.
        Counts dealt = Shown(false);
        --dealt[board().deck().Names().back()];
        EXPECT_THAT(Repeated(dealt, named), testing::IsEmpty()) << "after the restart";
    }
}

TEST_F(ADeal, KeepsACardThatTheLayoutNamesTwiceAndMakesItsFittingCardsFromWhatIsLeft) {
    // Under each of the four upper cards lies the card of the next rank, which a card made to fit them would be.
    const std::vector<std::string> upper = {"2_clubs", "5_clubs", "8_clubs", "jack_clubs"};
    const std::vector<std::string> under = {"3_hearts_closed", "6_hearts_closed", "9_hearts_closed",
                                            "queen_hearts_closed"};
    Layout layout = Stacked(under, upper);
    for (const Slot& slot : Apart({"queen_hearts", "random_card", "random_card", "random_card", "random_card"})) {
        layout.push_back({slot.image, slot.position + Vec2{0, -300}});
    }
    std::vector<std::string> images;
    for (const Slot& slot : layout) {
        images.push_back(slot.image);
    }
    const Counts named = Named(images);
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        DealSeeded(layout, seed);
        ASSERT_EQ(board().cards().Count(), 13);
        EXPECT_EQ(Shown()["queen_hearts"], 2);
        EXPECT_THAT(Repeated(Shown(), named), testing::IsEmpty());

        // The opening card and the second draw are made to fit.
        for (int draw = 0; draw < 6; ++draw) {
            Draw();
        }
        EXPECT_THAT(Repeated(Shown(), named), testing::IsEmpty()) << testing::PrintToString(board().pile().Names());
    }
}

// A 7 would fit the 6, but all four lie under the cards: the other cards' next ranks are still unseen.
TEST_F(ADeal, FitsACardMadeToFitToACandidateWhoseNextRankIsStillUnseen) {
    const Layout layout = Stacked({"7_hearts_closed", "7_spades_closed", "7_diamonds_closed", "7_clubs_closed"},
                                  {"6_clubs", "9_clubs", "4_hearts", "jack_spades"});
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        DealSeeded(layout, seed);
        const std::vector<std::string> pile = OpenAndDraw(8);
        EXPECT_THAT(RepeatedOnThePile(), testing::IsEmpty()) << testing::PrintToString(pile);
    }
}

// Levels whose opening card repeated a card of the deal although another would have fitted unseen. The small ones are
// also drawn from, and the large ones take more cards than a pack holds, so that the shared deck runs out.
TEST_F(ADeal, OfAShippedLevelMakesItsFittingCardsOfCardsNotYetMet) {
    struct Case {
        int turnId;
        int handId;
        std::uint64_t seed;
    };
    const ProfileBuilder player = ProfileBuilder().ReachedTurn(170).SeenEverything().Flag(Flag::kWildCards, "9_wild");
    const auto enter = [&](const Case& level) {
        Launch(player, {.seed = level.seed});
        EnterLevel(game(), level.turnId, level.handId);
    };
    for (const Case& level : {Case{20, 1, 1}, Case{37, 1, 1}, Case{58, 3, 3}, Case{93, 1, 2}, Case{140, 1, 1}}) {
        SCOPED_TRACE(Format("{0}-{1} seed {2}", level.turnId, level.handId, level.seed));
        enter(level);
        ASSERT_LE(board().cards().Count(), 30);
        EXPECT_EQ(Shown()[board().pile().GetOpenedCardName()], 1);
        const std::vector<std::string> pile = OpenAndDraw(15);
        EXPECT_THAT(RepeatedOnThePile(), testing::IsEmpty()) << testing::PrintToString(pile);
    }
    for (const Case& level : {Case{72, 4, 2}, Case{105, 3, 1}, Case{150, 5, 1}, Case{151, 4, 2}, Case{163, 2, 2}}) {
        SCOPED_TRACE(Format("{0}-{1} seed {2}", level.turnId, level.handId, level.seed));
        enter(level);
        ASSERT_GT(board().cards().Count() + Deck::kDeckCardsCount, 52);
        const std::string open = board().pile().GetOpenedCardName();
        EXPECT_FALSE(std::ranges::any_of(board().cards().AllCards(), [&](Ref<Card> card) {
            return card->m_opened && card->Name() == open;
        })) << open;
    }
}

// One 7 left the deck unseen; the 7 of clubs was shot off in full view. Where a twin of it waited in the deck and was
// renamed unseen after the shot, the 7 of clubs is still a card that the player has seen.
TEST_F(ADeal, MakesACardToFitFromOneThrownAwayUnseenButNeverFromOneThatWasShotOff) {
    for (const bool twinInDeck : {false, true}) {
        int tried = 0;
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(Format("seed {0}, a twin in the deck: {1}", seed, twinInDeck));
            DealSeeded(Apart({"7_clubs", "7_spades", "king_clubs", "queen_hearts"}), seed,
                       Veteran().PlayerLevel(3).Stamina(50));
            // Both other 7s are dealt, and one of them is not in the deck, to be drawn and renamed as it has the open
            // card's rank.
            const std::vector<std::string>& deck = board().deck().Names();
            const auto inDeck = [&deck](std::string_view name) { return std::ranges::count(deck, name) > 0; };
            if (inDeck("7_hearts") && inDeck("7_diamonds")) {
                continue;
            }
            ++tried;
            const std::string unseen = inDeck("7_diamonds") ? "7_hearts" : "7_diamonds";
            CommonFunctions::RemoveFromDeck("7_hearts");
            CommonFunctions::RemoveFromDeck("7_diamonds");
            SetOpenCard("7_spades");
            SetNextCard(unseen);
            Draw();
            ASSERT_NE(RankOf(board().pile().GetOpenedCardName()), "7");

            TapCompanion(NameAb::ELVE);
            WaitForAim();
            TapCard("7_clubs");
            WaitForRest();
            ASSERT_FALSE(CardNamed("7_clubs"));
            if (twinInDeck) {
                SetOpenCard("7_spades");
                SetNextCard("7_clubs");
                Draw();
                ASSERT_NE(RankOf(board().pile().GetOpenedCardName()), "7");
            }
            EXPECT_EQ(board().trueCards().GetTrueCardImageName("6_hearts"), unseen);
        }
        EXPECT_GE(tried, 6);
    }
}

// The dwarf turns up most of the closed 7s and 2s. The 6s and 5s want 7s and 6s, all of which lie on the table, so the
// kind card repeats one: a 7 that is still closed, never a card that lies face up beside it.
TEST_F(ADeal, RepeatsACardThatLiesFaceDownRatherThanOneThatTheDwarfTurnedUp) {
    const Layout layout =
        Stacked({"7_hearts_closed", "7_spades_closed", "7_diamonds_closed", "7_clubs_closed", "2_hearts_closed",
                 "2_spades_closed", "2_diamonds_closed", "2_clubs_closed"},
                {"6_clubs", "6_hearts", "6_spades", "6_diamonds", "5_clubs", "5_hearts", "5_spades", "5_diamonds"});
    const auto faceUp = [this](std::string_view name) {
        return std::ranges::any_of(board().cards().AllCards(),
                                   [name](Ref<Card> card) { return card->m_opened && card->Name() == name; });
    };
    int tried = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        DealSeeded(layout, seed, Veteran().PlayerLevel(4).Stamina(50));
        const std::string opening = board().pile().GetOpenedCardName();
        EXPECT_EQ(RankOf(opening), "7");
        EXPECT_FALSE(faceUp(opening));
        Use(NameAb::DWARF);
        const std::vector<Ref<Card>>& cards = board().cards().AllCards();
        if (std::ranges::none_of(cards,
                                 [](Ref<Card> card) { return RankOf(card->Name()) == "7" && !card->m_opened; })) {
            continue;  // every card that would fit lies face up
        }
        ++tried;
        // The second draw is a kind one.
        Draw();
        Draw();
        const std::string kind = board().pile().GetOpenedCardName();
        EXPECT_EQ(RankOf(kind), "7");
        EXPECT_FALSE(faceUp(kind)) << kind;
    }
    EXPECT_GE(tried, 6);
}

// Only the 6 of clubs is uncovered, and the deck's own cards fit nothing. When the countdown and five misses come due
// on the same draw, the 7 that the countdown deals has left the deck again before the misses choose, so it is chosen
// once more rather than traded for a 7 that has been seen.
TEST_F(ADeal, KeepsAFreshCardThatTheCountdownDealtWhenFiveMissesRenameItToo) {
    int tried = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        DealSeeded(Stacked({"2_hearts_closed"}, {"6_clubs"}), seed);
        while (!board().deck().IsEmpty()) {
            CommonFunctions::ThrowAway(board().deck().TakeTopName());
        }
        for (int i = 0; i < 15; ++i) {
            board().deck().AddName(CardName(i % 2 == 0 ? "2" : "king", kSuits[static_cast<std::size_t>(i / 2 % 4)]));
        }
        // The second draw is the countdown's; draws 3 to 7 miss, and the countdown comes due again on draw 6 or 7.
        for (int draw = 1; draw <= 6; ++draw) {
            Draw();
        }
        std::vector<std::string> fresh;
        for (const std::string_view suit : kSuits) {
            const std::string seven = CardName("7", suit);
            const bool thrownAway = std::ranges::count(Globals.gThrownAwayCards, seven) > 0;
            if ((!CommonFunctions::IsDealt(seven) || thrownAway) && Shown()[seven] == 0) {
                fresh.push_back(seven);
            }
        }
        if (fresh.empty()) {
            continue;
        }
        // Exactly one is left fresh, the others are dealt and lost.
        for (std::size_t i = 1; i < fresh.size(); ++i) {
            CommonFunctions::RemoveFromDeck(fresh[i]);
        }
        Draw();
        if (RankOf(board().pile().GetOpenedCardName()) == "7") {
            continue;  // the countdown came due on draw 6
        }
        ++tried;
        Draw();
        EXPECT_EQ(board().pile().GetOpenedCardName(), fresh.front());
    }
    EXPECT_GE(tried, 4);
}

// The wild card was a 7 that nobody saw. The 6s want a 7, and every other 7 lies on the table or the pile.
TEST_F(ADeal, MakesACardToFitOfAClosedCardThatTurnedWildUnseen) {
    const Layout layout = {{"7_clubs_closed", {-200, 0}}, {"7_hearts_closed", {-200, 0}},  {"6_hearts", {-200, 0}},
                           {"7_spades_closed", {200, 0}}, {"7_diamonds_closed", {200, 0}}, {"6_spades", {200, 0}}};
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        DealSeeded(layout, seed);
        const std::string opening = board().pile().GetOpenedCardName();
        const auto host = std::ranges::find_if(
            board().cards().AllCards(), [&](Ref<Card> card) { return !card->m_opened && card->Name() != opening; });
        ASSERT_NE(host, board().cards().AllCards().end());
        const std::string unseen = (*host)->Name();
        WildCards::MakeWild(*host, false);
        // The second draw is a kind one.
        Draw();
        Draw();
        EXPECT_EQ(board().pile().GetOpenedCardName(), unseen);
    }
}

// Every 2 is dealt, so the knight's card repeats one, but never the one that it replaces.
TEST_F(ADeal, GivesTheKnightACardOtherThanTheOpenCardItReplaces) {
    Layout layout;
    for (const std::string_view two : {"2_hearts_closed", "2_diamonds_closed", "2_clubs_closed", "ace_clubs"}) {
        layout.push_back({std::string(two), {0, 0}});
    }
    for (const bool twoOfSpadesDealt : {false, true}) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(Format("seed {0}, the 2 of spades dealt: {1}", seed, twoOfSpadesDealt));
            DealSeeded(layout, seed, Veteran().PlayerLevel(7).Stamina(50));
            SetOpenCard("2_spades");
            if (twoOfSpadesDealt) {
                CommonFunctions::RemoveFromDeck("2_spades");
            }
            Use(NameAb::GUARD);
            EXPECT_EQ(RankOf(board().pile().GetOpenedCardName()), "2");
            EXPECT_NE(board().pile().GetOpenedCardName(), "2_spades");
            EXPECT_EQ(ShownCard(), board().pile().GetOpenedCardName());
        }
    }
}

}  // namespace
