/*
 * Presses about at random on the level of each mechanic and checks that the table stays consistent
 * and can be cleared in the end. After a round of presses the test either lets the table rest and
 * checks it, or restarts the level while things are still moving. The last round is always waited
 * out, so that the auto player takes over a settled table. The dice are seeded from the test's
 * parameters.
 */
#include "core/common/lots.h"
#include "harness/auto_player.h"
#include "harness/levels.h"
#include "support/mashing_test.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/mechanics.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/open_pile.h"
#include "table/wild/wild_cards.h"

#include <tuple>

namespace {

constexpr int kRounds = 4;
constexpr int kMostPressesInRound = 70;

using MechanicAndSeed = std::tuple<Mechanic, int>;

class ObstacleMashing : public MashingTest, public testing::WithParamInterface<MechanicAndSeed> {
protected:
    // Turns stay below 1000, so no two parameter pairs share a seed: swamp, turn 11, in run 2 gets
    // 2011.
    ObstacleMashing() : MashingTest(1000 * std::get<int>(GetParam()) + std::get<Mechanic>(GetParam()).turn) {}

    void StartLevel() {
        const Mechanic mechanic = std::get<Mechanic>(GetParam());
        Launch(Veteran().PlayerLevel(m_dice.Range(5, 18)).Stamina(0).Flag(Flag::kWildCards, "joker.joker.5_wild"),
               {.seed = static_cast<std::uint64_t>(m_dice.Next(1000000)), .testAssets = true});
        // Has to be set before the level is entered, or the turn's own layout would be used.
        Globals.gForceLvlXml = mechanic.LayoutPath();
        EnterLevel(game(), mechanic.turn, 2);
        Globals.gNotCooldown = true;
        HideWildCard();
    }

    void HideWildCard() {
        const Ref<Card> host = AnyOf(board().cards().AllCards(), m_dice);
        // Only a plain card can be the host. If the one picked is covered, wild, locked or drawn
        // with an effect, this deal goes without a hidden wild card.
        if (!host->m_upperCard && !host->m_cardWild && !host->m_cardLocker && !host->IsNeedEffectImage()) {
            WildCards::MakeWild(host, true);
        }
    }

    void Restart() {
        board().RestartGameBoard();
        ASSERT_TRUE(game().WaitUntil([this] {
            // Closed at each check, since a dialog can open during the wait and hold up the deal.
            CloseDialogs();
            return board().GetState() == GameState::PLAY;
        }));
        // The new deal has lost the earlier wild card.
        HideWildCard();
    }

    /// The open card is often made a joker, so that things happen faster than they can finish.
    void Mash() {
        for (int left = m_dice.Next(kMostPressesInRound); left > 0 && !board().HasLevelEnded(); --left) {
            // The open card is exchanged only while no card is on its way to the pile.
            if (m_dice.Next(4) == 0 && !board().IsBusy() && board().pile().FlyingCards().empty()) {
                SetOpenCard("joker");
            }
            PressOnce();
        }
    }

    bool WaitsForPlayer() {
        return board().GetState() != GameState::PLAY || board().locks().m_inArcherActionState ||
               App().dialogs().GetDialogsCount() > 0;
    }

    /// Presses on through a choice, an aim or a tutorial, and waits until the obstacles have finished.
    void ComeToRest() {
        for (int presses = 0; presses < 500; ++presses) {
            if (!WaitsForPlayer()) {
                LetTableRest();
                ASSERT_TRUE(game().WaitUntil([this] { return !Tween::AnyOf(board().attempt()); }));
                game().Wait(1.5f);
            }
            // Asked again after the rest, because an obstacle that finishes can bring up a choice
            // or a dialog.
            if (board().HasLevelEnded() || !WaitsForPlayer()) {
                return;
            }
            PressOnce();
        }
        // The limit of 500 turns an endless wait into a failure.
        FAIL() << "the table never came to rest";
    }

    void CheckTableAtRest() {
        const InputLocks& locks = board().locks();
        ASSERT_FALSE(board().IsBusy() || locks.m_onBreakRockAction || locks.m_wildCardFly || locks.m_beduinAction);
        EXPECT_THAT(board().m_overCardsLayer->GetInTree<Card>(), testing::IsEmpty());
        EXPECT_EQ(ShownCard(), board().pile().GetOpenedCardName());
        EXPECT_EQ(board().deckRow().Count(), board().deck().Count());
        ExpectTruePictures();
        for (const Ref<Card> card : board().cards().GetUpperCards()) {
            // With nothing on it, a card must have turned up, and a hidden wild card must have
            // come out.
            EXPECT_TRUE(card->m_opened && !card->m_cardWild) << card->Name() << " was left lying";
        }
        for (const Ref<CardLocker> locker : board().obstacles().All()) {
            // A locker without a card is fine; one whose card has left the table is not.
            EXPECT_TRUE(!locker->LockedCard() || board().cards().Contains(locker->LockedCard()))
                << locker->Kind().name << " has lost its card";
        }
    }
};

TEST_P(ObstacleMashing, LeavesATableThatCanBeCleared) {
    StartLevel();
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        Mash();
        // The last round is never cut short, and about a third of the others are.
        const bool cutShort = round + 1 < kRounds && m_dice.Next(3) == 0;
        if (!cutShort) {
            ComeToRest();
        }
        if (!cutShort && !board().HasLevelEnded()) {
            CheckTableAtRest();
        } else if (round + 1 < kRounds) {
            // Reached after a cut, or when the level ended during the round.
            Restart();
        }
    }
    const AutoPlayer::Result result = AutoPlayer(game(), {.topUp = true}).PlayLevel();
    EXPECT_TRUE(result.finished && result.cleared) << result.cardsLeft << " cards are left";
}

std::string NameOf(const testing::TestParamInfo<MechanicAndSeed>& info) {
    return Format("{0}_{1}", std::get<Mechanic>(info.param).name, std::get<int>(info.param));
}

// Run 0 of each mechanic; the long run below adds 1 to 3, as Range leaves out its end, so their
// seeds differ.
INSTANTIATE_TEST_SUITE_P(Once, ObstacleMashing, testing::Combine(testing::ValuesIn(kMechanics), testing::Values(0)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(LongRun, ObstacleMashing,
                         testing::Combine(testing::ValuesIn(kMechanics), testing::Range(1, 4)), NameOf);

}  // namespace
