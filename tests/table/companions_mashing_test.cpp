/*
 * Mashes buttons and cards for a set stretch of game time per seed and checks that no card is lost
 * or doubled. StartLevel takes a card count, CheckStep compares it after each press, release and
 * wait, and MashLevel pauses every 60 presses to examine the table and the wild row at rest. A
 * failed assertion leaves just the method it is in, so the loops ask HasFailure to stop.
 */
#include "harness/levels.h"
#include "support/mashing_test.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/open_pile.h"
#include "table/wild/wild_cards.h"
#include "table/wild/wild_row.h"

#include <set>
#include <utility>

namespace {

constexpr double kSecondsPerSeed = 180;
constexpr int kPressesBetweenRests = 60;

class LongMashing : public MashingTest, public testing::WithParamInterface<int> {
protected:
    // GetParam is static, so it can be called before the parameter base is constructed.
    LongMashing() : MashingTest(GetParam()) {}

    void StartLevel() {
        // The game's own seed is drawn from m_dice too, so one number decides both the presses and
        // the deal.
        Launch(Veteran().PlayerLevel(m_dice.Range(5, 18)).Stamina(0).Flag(Flag::kWildCards, "joker.king_wild.5_wild"),
               {.seed = static_cast<std::uint64_t>(m_dice.Next(1000000))});
        PutLayout(FivePiles(), 7, 2);
        EnterLevel(game(), 7, 2);
        // Half the levels run without cooldowns, which lets abilities follow each other more
        // closely.
        Globals.gNotCooldown = m_dice.Next(2) == 0;
        WildCards::MakeWild(CardNamed("2_clubs"), true);
        WildCards::MakeWild(CardNamed("8_hearts"), false);
        // Taken last, as the baseline that the first CheckStep compares with.
        m_cardCount = CardCount();
    }

    // Table, deck, wild row and pile together. A card that moves from one to another leaves the
    // sum unchanged.
    int CardCount() {
        return board().cards().Count() + board().deck().Count() + board().wildRow().Count() +
               static_cast<int>(board().pile().Names().size());
    }

    /// Only a shot takes cards out of the game, and only the beduin brings one in.
    void CheckStep() override {
        if (board().HasLevelEnded()) {
            return;  // the deck's leftovers are turning into stars
        }
        // The new count minus the old, which is replaced in the same step: 50 cards after 53 give
        // -3, allowed for ELVE and too many for a companion that doesn't shoot.
        const int change = CardCount() - std::exchange(m_cardCount, CardCount());
        const int mostShot = m_acting == NameAb::TRITON ? 4 : m_acting == NameAb::ELVE ? 3 : 0;
        ASSERT_GE(change, -mostShot) << "a card was lost";
        ASSERT_LE(change, m_acting == NameAb::BEDUIN ? 1 : 0) << "a card was doubled";
        ASSERT_GE(Profile().m_stamina, 0);
    }

    void CheckTableAtRest() {
        const InputLocks& locks = board().locks();
        ASSERT_EQ(board().GetState(), GameState::PLAY);
        ASSERT_FALSE(locks.m_onUndoAction || locks.m_wildCardFly || locks.m_staminaMoveToAb || locks.m_beduinAction);
        // Cards in flight lie on this layer, so one left here never landed.
        ASSERT_THAT(board().m_overCardsLayer->GetInTree<Card>(), testing::IsEmpty());
        // A node more than the table's list would be a card that is seen but can't be played.
        ASSERT_EQ(board().m_cardsLayer->ChildCount(), board().cards().Count());
        ASSERT_EQ(board().deckRow().Count(), board().deck().Count());
        ASSERT_EQ(ShownCard(), board().pile().GetOpenedCardName());
        ExpectTruePictures();

        std::set<int> indices;
        for (const Ref<Card> card : board().cards().AllCards()) {
            ASSERT_TRUE(indices.insert(card->m_unicCardIdx).second);
            ASSERT_FALSE(card->m_onFly);
        }
        for (const Ref<Card> card : board().cards().GetUpperCards()) {
            ASSERT_TRUE(card->m_opened && !card->m_cardWild) << card->Name() << " was left lying";
        }
    }

    void CheckRowAtRest() {
        const WildRow& row = board().wildRow();
        ASSERT_EQ(Profile().GetWildCards(), RowNames());
        ASSERT_EQ(row.DeckFromWildObj()->ChildCount(), row.Count());
        // A row 500 wide gives (140 - 500) / 2 = -180, so its cards belong at -180, -124, -68 and
        // so on.
        const float leftmost = (140 - row.DeckFromWildObj()->Size().x) / 2;  // a card flush with the row's edge
        for (int slot = 0; slot < row.Count(); ++slot) {
            const Vec2 place = row.Cards()[slot]->node()->LocalPosition();
            ASSERT_LT(Distance(place, Vec2{leftmost + 56 * static_cast<float>(slot), 0}), 0.1f) << "slot " << slot;
            ASSERT_FALSE(row.Cards()[slot]->m_onFly);
        }
    }

    /// Gives the seconds played.
    double MashLevel(double seconds) {
        const double start = Time::Now();
        // Asked before each press and again after the rest, since the level can end in either.
        const auto goesOn = [this] { return !board().HasLevelEnded() && !HasFailure(); };
        while (goesOn() && Time::Now() - start < seconds) {
            for (int press = 0; press < kPressesBetweenRests && goesOn(); ++press) {
                PressOnce();
            }
            LetTableRest();
            if (goesOn()) {
                CheckTableAtRest();
                CheckRowAtRest();
            }
        }
        return Time::Now() - start;
    }

    int m_cardCount = 0;
};

TEST_P(LongMashing, NeverLocksALevelLosesACardOrOverspends) {
    // A level that ends early returns the time it used, and another begins with what is left.
    for (double left = kSecondsPerSeed; left > 0 && !HasFailure();) {
        StartLevel();
        left -= MashLevel(left);
        if (board().HasLevelEnded()) {
            EXPECT_TRUE(game().WaitUntil([this] { return bool(game().Find("WinDialog")); }));
        }
        EXPECT_THAT(game().TakeErrors(), testing::IsEmpty());
    }
}

// The upper end is excluded: seeds 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, LongMashing, testing::Range(1, 11));

}  // namespace
