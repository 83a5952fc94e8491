/*
 * Plays the start of the game as a player would, from a first run through six chapters, with an
 * automatic player finishing the levels. Relaunches with hours gone by refill the hearts and check
 * that progress survives. Two star locks are planted on the way: collected stars open the first
 * and bought coins the second. Each step builds on the profile the one before left, so the order
 * can't be changed.
 */
#include "support/map_test.h"

using testing::ElementsAre;

namespace {

constexpr double kNight = 10 * 3600;
constexpr int kMostAttempts = 30;

class FirstChaptersTest : public MapTest {
protected:
    void Pass(int turnId, int handId) {
        // A level that already has a result is skipped, and a lost one is tried again up to the
        // limit. Without hearts the game is relaunched a night later first.
        for (int attempt = 0; attempt < kMostAttempts && Profile().GetLevelResult(turnId, handId) == 0; ++attempt) {
            if (!Profile().IsHaveHearts()) {
                game().Relaunch(kNight);
            }
            player().PlayLevel(turnId, handId);
        }
        // A fatal assertion leaves only this method, so PassChapter would still go on to its next
        // level.
        ASSERT_GT(Profile().GetLevelResult(turnId, handId), 0) << turnId << "-" << handId;
    }

    void PassChapter(int turnId) {
        for (int handId = 1; handId <= CommonFunctions::GetHandCountInTurn(turnId); ++handId) {
            Pass(turnId, handId);
        }
    }

    void BuyCoins() {
        game().Tap("buy_coins");
        WaitForDialog("StoreCoinsDialog");
        game().Tap("StoreCoinsDialog/item_4/buy");
        game().Wait(2);
        game().Tap("PurchaseSheet/confirm");
        WaitForNoDialog();
    }
};

TEST_F(FirstChaptersTest, LongWalkFromAFirstRunThroughSixChapters) {
    // The real first star lock is further on, so there are two early ones: one that the stars of two chapters open, and
    // one that no play can.
    Boot({.prepare = WithStarLocks(R"(turn_3="6" turn_5="42")")});
    ASSERT_TRUE(AutoPlayer(game()).PlayLevel().finished);
    player().ReturnToMap();
    PassChapter(1);
    game().Relaunch(kNight);

    player().CloseDialogs();
    EXPECT_EQ(LookOf(3), "star-locked");
    PassChapter(2);
    EXPECT_EQ(LookOf(3), "current") << "collected stars open the first lock";
    PassChapter(3);
    game().Relaunch(60);

    PassChapter(4);
    ASSERT_THAT(OpenDialogNames(), ElementsAre("UnlockThisLevel"));
    // The relaunch happens with the offer open and unpaid, so the avatar must still stand at
    // chapter 4.
    game().Relaunch(kNight);
    player().CloseDialogs();
    EXPECT_EQ(AvatarTurn(), 4);
    BuyCoins();
    player().TapChapter(5);
    player().Settle();
    game().Tap("UnlockThisLevel/buy");
    PassChapter(5);
    PassChapter(6);

    game().Relaunch();
    player().CloseDialogs();
    EXPECT_EQ(AvatarTurn(), 7);
    // Bought stars stay counted, which shows that the second lock was paid for and not opened by
    // play.
    EXPECT_GT(Profile().GetCountBuyStars(), 0);
    EXPECT_GE(Profile().GetLevelUp(), 2);
    EXPECT_FALSE(Profile().CheckNeedShowLevelUpDig());
}

}  // namespace
