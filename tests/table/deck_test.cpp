/*
 * Plays small scripted hands to check which card a draw gives, how cards are bought or added when
 * the deck runs low, and that play survives a redraw of the card sets. All but the last test deal
 * a lone king of clubs, so an ace as the open card marks one that was made to fit. The deck's
 * names are set by hand before a draw, and the result is read from the card shown, the buttons and
 * the profile.
 */
#include "support/table_test.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/card_sets.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/deck_top_ups.h"
#include "table/play/true_cards.h"
#include "table/play/undo.h"

#include <algorithm>

using testing::AnyOf;
using testing::ElementsAre;

namespace {

class TheDeck : public TableTest {
protected:
    /// With only a king on the table, fills the deck with cards that miss, and gives the draws that were kind anyway.
    std::vector<int> KindDraws(int handId) {
        Deal(Apart({"king_clubs"}), Veteran(), 7, handId);
        EXPECT_EQ(RankOf(ShownCard()), "ace");
        const int count = board().deck().Count();
        // The refill keeps the dealt count, so only the names change, not how full the deck is.
        while (!board().deck().IsEmpty()) {
            board().deck().TakeTopName();
        }
        for (int i = 0; i < count; ++i) {
            // Neither rank fits a king, and alternating them keeps a draw from repeating the open
            // rank, which would get it renamed.
            board().deck().AddName(i % 2 == 0 ? "5_clubs" : "7_clubs");
        }
        std::vector<int> kind;
        for (int draw = 1; draw <= 10; ++draw) {
            Draw();
            if (RankOf(ShownCard()) == "ace") {
                kind.push_back(draw);
            }
        }
        return kind;
    }
};

TEST_F(TheDeck, IsKindOnTheOpeningCardAndThenEveryFewDraws) {
    // The later bound comes from the misses: after a kind draw 2, draws 3 to 7 are five misses, so
    // draw 8 fits at the latest. For hand 3, draws 5 to 9 miss and draw 10 fits.
    EXPECT_THAT(KindDraws(2), ElementsAre(2, AnyOf(7, 8)));
    EXPECT_THAT(KindDraws(3), ElementsAre(4, AnyOf(9, 10)));
}

TEST_F(TheDeck, FiveMissesInARowBringACardThatFits) {
    Deal(Apart({"king_clubs"}));
    for (int miss = 0; miss < 5; ++miss) {
        SetNextCard(miss % 2 == 0 ? "5_clubs" : "7_clubs");
        Draw();
    }
    Draw();
    EXPECT_EQ(RankOf(ShownCard()), "ace");
}

TEST_F(TheDeck, NeverRepeatsTheOpenRankUnlessTheWizardShowedTheCard) {
    for (const auto& [playerLevel, isShown] : {std::pair{0, false}, {12, true}}) {
        Deal(Apart({"king_clubs"}), Veteran().PlayerLevel(playerLevel));
        const Ref<Node> preview = game().Find("cardHelper");
        ASSERT_EQ(bool(preview), isShown);
        if (preview) {
            // The last name in the deck is the next one drawn, so the preview has to match it.
            EXPECT_EQ(preview->Get<Image>()->GetSprite().Name(), board().deck().Names().back());
        }
        SetOpenCard("7_clubs");
        SetNextCard("7_hearts");
        Draw();
        EXPECT_EQ(RankOf(ShownCard()) == "7", isShown);
    }
}

TEST_F(TheDeck, WithNothingToFitATrueCardStillHasAFace) {
    Deal(Apart({"king_clubs"}));
    // With the king no longer an upper card, no card is left to fit, yet the name returned must
    // still have a sprite.
    CardNamed("king_clubs")->m_upperCard = false;
    const std::string name = board().trueCards().GetTrueCardImageName("", {.needCheckByFlag = true});
    EXPECT_TRUE(CommonFunctions::GetSpriteByName(name));
}

TEST_F(TheDeck, OffersFiveCardsWhenLowAndTheEndOfTheHandWhenEmpty) {
    Deal(Apart({"king_clubs"}), Veteran().Coins(30));
    DrawUntil(5);
    EXPECT_FALSE(game().CanTap("buy_cards_button"));
    DrawUntil(4);
    EXPECT_TRUE(game().CanTap("buy_cards_button"));
    EXPECT_FALSE(game().CanTap("end_hand_button"));
    DrawUntil(0);
    EXPECT_TRUE(game().CanTap("end_hand_button"));

    // Undoing the last draw puts a card back, so the offer to end the hand has to go away.
    board().undo().StartUndoAction();
    game().Wait(1);
    EXPECT_FALSE(game().CanTap("end_hand_button"));
    DrawUntil(0);

    game().Tap("buy_cards_button");
    TapDeck();  // while they rise
    game().Wait(1.5f);
    EXPECT_EQ(SavedAttribute("coins"), "0");
    // Still five: the tap during the rise drew nothing.
    EXPECT_EQ(board().deck().Count(), 5);
    EXPECT_EQ(board().deckRow().Count(), 5);
    EXPECT_TRUE(std::ranges::any_of(board().deck().Names(), [](const auto& name) { return RankOf(name) == "ace"; }));
    EXPECT_FALSE(game().CanTap("buy_cards_button"));
    EXPECT_FALSE(game().CanTap("end_hand_button"));
    DrawUntil(4);
}

TEST_F(TheDeck, FreeCardsRaiseTheShownPriceAndTheStarterKitFillsStamina) {
    Deal(Apart({"king_clubs"}), Veteran().Coins(10).Stamina(1));
    board().topUps().AddCardsAction();
    game().Wait(1.2f);
    EXPECT_EQ(Scene::Find("PriceLabel")->Get<Text>()->GetText(), "75");
    board().topUps().ApplyStarterKit(3, 0);
    game().Wait(1);

    EXPECT_EQ(board().deckRow().Count(), 23);
    // Neither the free cards nor the kit touched the 10 coins.
    EXPECT_EQ(Profile().m_coins, 10);
    EXPECT_EQ(Profile().m_stamina, CommonFunctions::GetMaxStaminaByLvlUp(0));
    DrawUntil(22);
}

TEST_F(TheDeck, PlayGoesOnAfterTheCardSetsAreRedrawn) {
    Deal(Apart({"8_clubs", "king_clubs"}));
    // Makes the 8 playable whatever card the deal opened with.
    SetOpenCard("7_clubs");
    board().cardSets().ChangeCardSet();
    game().Tap("8_clubs");
    WaitForPlay();
    PlayCards({"8_clubs"});
}

}  // namespace
