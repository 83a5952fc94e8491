/*
 * Asks the shared progress functions about prepared profiles, without playing anything. Each case
 * boots a game with its own profile and, where needed, writes the lock or companion settings into
 * the globals before it asks. Those writes must follow the boot, which starts the case from a new
 * game.
 */
#include "support/game_test.h"

namespace {

using namespace CommonFunctions;

class ProgressQueriesTest : public GameTest {
protected:
    // An empty map scene takes the place of the real one, so no map code can change the profile or
    // the globals before the queries.
    void BootWith(const ProfileBuilder& profile) {
        Boot({.profile = profile.Xml(),
              .prepare = [](auto& device) { device.assets.Put("scenes/map.xml", "<scene/>"); }});
    }
};

TEST_F(ProgressQueriesTest, ATurnIsCompleteByItsLastHandAndTheRoadEnds) {
    // The result on hand 4, the last one, completes turn 4 although hands 2 and 3 have none, so
    // turn 5 is available. Within turn 4 the next hand is still 2, the first without a result. The
    // stars are 3 + 2 of 4 * 3.
    BootWith(ProfileBuilder().ReachedTurn(4).Result(4, 1, 3).Result(4, 4, 2));
    EXPECT_EQ(GetLastAvailableTurn(), 5);
    EXPECT_EQ(GetLastAvailableHandInTurn(4), 2);
    EXPECT_EQ(GetLastAvailableHandInTurn(3), 3);
    EXPECT_EQ(GetStarCountString(4), "5/12");
    EXPECT_EQ(GetStarCountString(7), "0/15");
    EXPECT_TRUE(CheckCollectedAllStars(3));

    BootWith(ProfileBuilder().ReachedTurn(170));
    EXPECT_EQ(GetLastAvailableTurn(), 169);
}

TEST_F(ProgressQueriesTest, AStarLockHoldsUntilItsTurnIsReachedWithEnoughStars) {
    const auto player = [](int turn, int stars) {
        return ProfileBuilder().ReachedTurn(turn).Stars(stars).WithoutFlag(Flag::kLastUnlockTurn);
    };
    const struct {
        const char* story;
        ProfileBuilder profile;
        int starsJustWon;
        bool locked;
    } cases[] = {
        {"short of stars", player(8, 49), 0, true},
        {"enough stars", player(8, 50), 0, false},
        {"not reached", player(7, 500), 0, true},
        {"the last level's stars have yet to land", player(8, 51), 2, true},
        {"opened before", player(8, 0).Flag(Flag::kLastUnlockTurn, "8"), 0, false},
        {"already played in", player(8, 0).Result(8, 1, 1), 0, false},
        {"left behind", player(9, 0), 0, false},
    };
    for (const auto& c : cases) {
        BootWith(c.profile);
        Globals.gLocksSettings[8] = 50;
        // Stars just won are taken off until they land: 51 - 2 = 49 is short of 50, so that case
        // stays locked.
        Globals.gLastPlayedLevelInfo = PlayedLevelInfo{.m_newStarsCount = c.starsJustWon};
        EXPECT_EQ(IsNeedLockByStars(8), c.locked) << c.story;
    }
}

TEST_F(ProgressQueriesTest, ACompanionsCostFollowsItsUpgrades) {
    BootWith({});
    Globals.gCompanionsSettings["guard"] = {.m_manacost = 30,
                                            .m_manacostLeveluped = 20,
                                            .m_manacostLeveluped2 = 10,
                                            .m_availableAfter = 1,
                                            .m_firstUpgradeAfter = 7,
                                            .m_secondUpgradeAfter = 13};
    // The cost falls at the very level named in the settings: 30 at level 0, 20 from 1 and 10 from
    // 7. The second upgrade at 13 has no lower cost of its own.
    for (const auto& [level, cost] : {std::pair{0, 30}, {1, 20}, {6, 20}, {7, 10}, {13, 10}}) {
        Profile().SetIntFlag(Flag::kLevelUp, level);
        EXPECT_EQ(GetStaminaToCompanionUseByLvlUp("guard"), cost) << level;
    }
}

}  // namespace
