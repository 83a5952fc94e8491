/// The campaign and the monkey pass on a sound game, so here they get what that never shows them.

#include "harness/campaign_player.h"
#include "harness/monkey.h"
#include "harness/profile_watch.h"
#include "support/map_test.h"
#include "table/game_board.h"

#include <functional>
#include <utility>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Holds the watch that the campaign player and the monkey are given.
class PlayersTest : public MapTest {
protected:
    ProfileWatch m_watch;
};

TEST_F(PlayersTest, LongCampaignReplaysLevelsForALockUnlessItCanPay) {
    // The lock on turn 4 asks for 15 stars and the profile starts with 9, so without coins the
    // player has to replay levels to get through.
    Launch(Traveller(4, 1).Stars(9).Flag(Flag::kLastUnlockTurn, "3"),
           {.prepare = WithStarLocks(R"(turn_4="15" turn_5="60")")});
    CampaignPlayer campaign(game(), m_watch, 1);
    campaign.PassTurn(4);
    EXPECT_GT(campaign.diary().replays, 0);

    // With coins in hand, the 60 stars of the next lock can be partly bought.
    Profile().ChangeCoinsCount(2000, true);
    campaign.PassTurn(5);
    EXPECT_GT(Profile().GetCountBuyStars(), 20);
}

TEST_F(PlayersTest, TheMonkeyIsStuckOnADeadTableAndOnADeadMap) {
    // Ways to make the game stop responding, run after a launch: one on the table, one on the map.
    const std::function<void()> killers[] = {
        [this] {
            StartLevel(8, 1);
            board().locks().m_actionAb = true;
        },
        [this] { map().m_sceneLoading = true; },
    };
    for (const auto& kill : killers) {
        Launch(Traveller(8));
        kill();
        Monkey monkey(game(), m_watch, 1);
        const double start = Time::Now();
        // The loop below ends as soon as the monkey is not in earnest, so without this wait it
        // might not run at all.
        ASSERT_TRUE(game().WaitUntil([&] { return monkey.IsInEarnest(); }, Monkey::kStuckSeconds));
        while (monkey.IsInEarnest() && !monkey.IsStuck()) {
            monkey.Step();
        }
        EXPECT_TRUE(monkey.IsStuck());
        // Being stuck must not be reported before the full time has passed.
        EXPECT_GE(Time::Now() - start, Monkey::kStuckSeconds);
    }
}

TEST_F(PlayersTest, TheWatchSeesEachKindOfLoss) {
    // Pairs a part of the expected complaint with the loss that should cause it.
    const std::pair<std::string, std::function<void()>> losses[] = {
        {"-1 coins", [] { Profile().m_coins = -1; }},
        {"-1 hearts", [] { Profile().m_hearts = -1; }},
        {"-1 stamina", [] { Profile().m_stamina = -1; }},
        {"\"lr_2_1\" fell from 3 to 2", [] { Profile().SetIntFlag("lr_2_1", 2); }},
        {"\"lr_2_1_golem\" fell from 1 to 0", [] { Profile().ClearFlag("lr_2_1_golem"); }},
        {"broken", [this] { game().device().store.flushed[std::string(User::kStoreKey)] = "<root"; }},
    };
    for (const auto& [complaint, lose] : losses) {
        Launch(Traveller(8).Flag("lr_2_1_golem", "1"));
        // A new watch per loss, so nothing seen in an earlier round counts. Its first two checks
        // record the values from which a later fall is measured, such as 3 before 2.
        ProfileWatch watch;
        watch.CheckFrame();
        watch.CheckResults();
        lose();
        // Runs the three kinds of check in turn, as the losses show at different points. The
        // broken save sits in the flushed store, which is read again on the relaunch.
        const auto check = [&] {
            watch.CheckFrame();
            watch.CheckResults();
            watch.KillAndRelaunch(game(), 0);
        };
        EXPECT_THAT(check, ThrowsMessage<ProfileBreach>(HasSubstr(complaint)));
    }
}

}  // namespace
