#include "harness/levels.h"
#include "support/table_test.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/level_layout.h"
#include "table/cards/table_cards.h"
#include "table/play/deck.h"
#include "table/play/open_pile.h"
#include "table/play/true_cards.h"

#include <map>

namespace {

using Counts = std::map<std::string, int>;

class ADeal : public TableTest {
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
    Layout layout = Apart(under);
    for (int i = 0; i < std::ssize(upper); ++i) {
        layout.push_back({upper[i], layout[i].position});
    }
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
        Launch(Veteran(), {.seed = seed});
        PutLayout(layout, 7, 2);
        LoadLevel(game(), 7, 2);
        WaitForPlay();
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

TEST_F(ADeal, MakesACardToFitFromOneThrownAwayUnseenOnceItsRankHasLeftTheDeck) {
    Launch(Veteran(), {.seed = 2});
    PutLayout(Apart({"king_clubs", "7_hearts"}), 7, 2);
    LoadLevel(game(), 7, 2);
    WaitForPlay();
    // Three sevens lie on the table, in the deck and on the pile; the fourth has left the deck unseen.
    SetNextCard("7_spades");
    SetOpenCard("7_diamonds");
    for (const std::string_view suit : kSuits) {
        CommonFunctions::RemoveFromDeck(CardName("7", suit));
    }
    ASSERT_EQ(Shown()["7_clubs"], 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(board().trueCards().GetTrueCardImageName("6_clubs"), "7_clubs");
    }
}

}  // namespace
