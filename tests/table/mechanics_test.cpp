/// Each mechanic's own rule, on its own small layout.

#include "harness/auto_player.h"
#include "table/obstacle_test.h"
#include "table/play/deck.h"
#include "table/play/undo.h"

#include <map>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum CardLockerType;

// The held card needs both others gone: after the first, the holder is still there.
void HolderFallsWhenFreed(ObstacleTest& t) {
    EXPECT_FALSE(t.IsFree(800, 260));
    t.Play(320, 690);
    EXPECT_EQ(t.Count(HOLDER), 1);
    t.Play(720, 450);
    EXPECT_TRUE(t.IsFree(800, 260));
}

void SwampIsFedOnceAndComesBackByUndo(ObstacleTest& t) {
    // A card of the open card's own rank doesn't fit, so the tap must leave both swamps as they
    // are.
    t.CardAt(520, 315)->SetName(t.ShownCard());
    t.TapAt(520, 315);
    t.Rest();
    EXPECT_EQ(t.Count(SWAMP), 2) << "its card doesn't fit";

    // Feeding uses up the pile's only card, and the deck supplies the next. Undo has to reverse
    // both, so the card and the deck's count are noted first.
    const std::string fed = t.ShownCard();
    const int deck = t.board().deck().Count();
    t.Feed(520, 315);
    EXPECT_TRUE(t.IsFree(520, 315));
    EXPECT_EQ(t.board().deck().Count(), deck - 1) << "the emptied pile is refilled";

    t.Undo();
    EXPECT_FALSE(t.IsFree(520, 315));
    EXPECT_THAT(t.board().pile().Names(), ElementsAre(fed));
    EXPECT_EQ(t.board().deck().Count(), deck);
}

// The first card of the column changes nothing; the second breaks both stones at once.
void HammerBreaksAllStones(ObstacleTest& t) {
    t.Play(970, 380);
    EXPECT_EQ(t.Count(STONE), 2);
    t.Play(970, 315);
    EXPECT_TRUE(t.IsFree(420, 315) && t.IsFree(620, 250));
}

void LastIceCardBreaksAllSnow(ObstacleTest& t) {
    t.Play(1120, 250);
    EXPECT_EQ(t.Count(SNOW), 2);
    // Dig plays the card at 315, then 250, and so on upwards until it finds none.
    t.Dig(870, 315);
    EXPECT_TRUE(t.IsFree(420, 315) && t.IsFree(620, 250));
}

void OneHiddenScoopClearsAllWater(ObstacleTest& t) {
    ASSERT_EQ(t.Count(SCOOP), 1);
    // The scoop is looked up instead of being given a fixed column. The card at 380 hides it, so
    // playing that shows it, and playing its own card at 315 clears the water.
    const Ref<CardLocker> scoop = t.All(SCOOP).front();
    EXPECT_FALSE(scoop->WasShown());
    t.Play(t.XOf(scoop), 380);
    EXPECT_TRUE(scoop->WasShown());
    t.Play(t.XOf(scoop), 315);
    EXPECT_EQ(t.Count(WATER), 0);
}

void FireCracklesUntilTheLastIsFed(ObstacleTest& t) {
    // The source is kept from the start, so both checks are about the same sound.
    const Ref<AudioSource> crackle = Globals.gPlayedLoopedLockerSound;
    t.Feed(520, 315);
    EXPECT_EQ(t.CardAt(520, 315)->Type(), CardTypes::FIRE);
    EXPECT_TRUE(crackle->IsPlaying());
    // This card has to go before the second fire, at 250, can be fed.
    t.Play(920, 315);
    t.Feed(920, 250);
    EXPECT_FALSE(crackle->IsPlaying());
}

// From 1170 the sand at 870 is 300 away and that at 570 is 600 away.
void BroomTakesTheNearestSand(ObstacleTest& t) {
    t.Play(1170, 315);
    EXPECT_TRUE(t.IsFree(870, 290));
    EXPECT_FALSE(t.IsFree(570, 290));
}

// Swords lie in three places, and the card under the spines must stay locked after two of them.
void SpinesTakeThreeSwords(ObstacleTest& t) {
    t.Play(270, 315);
    t.Play(460, 315);
    EXPECT_FALSE(t.IsFree(720, 250));
    t.Play(1120, 315);
    EXPECT_TRUE(t.IsFree(720, 250));
}

// Clearing the pile at 370 is not enough while the water card at 1070 remains.
void LastWaterCardEndsTheWaterfall(ObstacleTest& t) {
    t.Dig(370, 315);
    EXPECT_FALSE(t.IsFree(720, 340));
    t.Play(1070, 250);
    EXPECT_TRUE(t.IsFree(720, 340));
}

void EachLavaScoopClearsOneColumn(ObstacleTest& t) {
    ASSERT_EQ(t.Count(LAVA_SCOOP), 2);
    t.Dig(t.XOf(t.All(LAVA_SCOOP).front()), 380);
    // Either column may be the one cleared; unequal values mean that exactly one of them is free.
    EXPECT_NE(t.IsFree(220, 315), t.IsFree(440, 250));
}

void PlayerChoosesTheSaltColumn(ObstacleTest& t) {
    ASSERT_EQ(t.Count(SALT_SCOOP), 2);
    const float x = t.XOf(t.All(SALT_SCOOP).front());
    t.Play(x, 380);
    // Tapped without Play, which would rest and check the card, because the player's choice comes
    // next.
    t.TapFitting(x, 315);
    // Were this tap accepted, the column at 220 would be cleared instead of the one chosen below.
    t.TapAt(220, 315);  // too soon
    t.WaitForDialog("SaltInfoDialog");
    EXPECT_GT(t.game().Find("label_info")->Position().y, 450) << "the note keeps clear of the cards";
    t.TapAt(620, 600);  // on nothing
    EXPECT_EQ(t.board().GetState(), GameState::SALT_SCOOP);

    t.TapAt(440, 250);
    t.Rest();
    EXPECT_TRUE(t.IsFree(440, 250) && !t.IsFree(220, 315));
    EXPECT_THAT(t.OpenDialogNames(), IsEmpty());
    // The first scoop is spent, so the list is read again to find the other one.
    t.Dig(t.XOf(t.All(SALT_SCOOP).front()), 380);
    EXPECT_EQ(t.Count(SALT), 0) << "the last column needs no choice";
}

// The card at (570, 315) can be played once the column at 1020 is gone, and it thaws the two that
// remain.
void ColumnWithAnAxeThawsFirst(ObstacleTest& t) {
    t.Dig(1020, 380);
    EXPECT_EQ(t.Count(FROZEN), 2);
    t.Play(570, 315);
    EXPECT_EQ(t.Count(FROZEN), 0);
}

// Two flowers lie 300 and 600 from the bee's column at 1170; the nearer, at 870, must go. The
// hidden bee stays unseen until then.
void BeeTakesTheNearestFlower(ObstacleTest& t) {
    EXPECT_TRUE(t.All(BEE).front()->WasShown());
    EXPECT_FALSE(t.All(BEE_HIDE).front()->WasShown());
    t.Dig(1170, 570);
    EXPECT_TRUE(t.IsFree(870, 250) && !t.IsFree(570, 250));
}

// The moss of health 2 goes 2, 1, gone. Undo brings it back at the end of the list, so the healths
// end as (1, 2), not (2, 1).
void MossIsFedTwiceAndUndoneTwice(ObstacleTest& t) {
    EXPECT_THAT(t.Healths(MOSS), ElementsAre(2, 1));
    t.Feed(520, 315);
    EXPECT_FALSE(t.IsFree(520, 315));
    t.Feed(520, 315);
    EXPECT_TRUE(t.IsFree(520, 315));
    t.Undo();
    EXPECT_THAT(t.Healths(MOSS), ElementsAre(1, 1));
    t.Undo();
    EXPECT_THAT(t.Healths(MOSS), ElementsAre(1, 2));
}

// The covered card at (570, 250) keeps its ice and one snow stays, while the card at (1120, 690)
// ends up plain.
void WindClearsOnlyWhatIsUncovered(ObstacleTest& t) {
    t.Play(1120, 315);
    EXPECT_EQ(t.Count(SNOW), 1);
    EXPECT_EQ(t.CardAt(1120, 690)->Type(), CardTypes::DEFAULT);
    EXPECT_EQ(t.CardAt(570, 250)->Type(), CardTypes::ICE);
}

// The upper card is free after one play, the lower only after all four.
void GeyserSinksStoneByStone(ObstacleTest& t) {
    EXPECT_FALSE(t.IsFree(720, 240));
    t.Play(220, 315);
    EXPECT_TRUE(t.IsFree(720, 240));
    t.Play(440, 315);
    t.Play(1000, 315);
    EXPECT_FALSE(t.IsFree(720, 580));
    t.Play(1220, 315);
    EXPECT_TRUE(t.IsFree(720, 580));
}

// Two fed blooms must not be enough.
void ThreeFedBloomsOpenTheFlower(ObstacleTest& t) {
    t.Feed(320, 620);
    t.Feed(520, 620);
    EXPECT_FALSE(t.IsFree(720, 250));
    t.Feed(1020, 620);
    EXPECT_TRUE(t.IsFree(720, 250));
}

void PlayerChoosesTheLizard(ObstacleTest& t) {
    EXPECT_THAT(t.Healths(LIZZARD), ElementsAre(1, 2));
    ASSERT_EQ(t.Count(SNAIL), 3);
    t.TapFitting(t.XOf(t.All(SNAIL).front()), 315);
    t.WaitForDialog("SaltInfoDialog");
    // This picks the second lizard, of health 2. Had the first been hit, its health would have run
    // out and only a 2 would be left.
    t.TapAt(570, 310);
    EXPECT_TRUE(t.board().IsBusy());
    t.Rest();
    EXPECT_THAT(t.Healths(LIZZARD), ElementsAre(1, 1));
    EXPECT_FALSE(t.board().IsBusy());
}

// The hammer breaks the crystal that lies open; the covered one breaks only when the last card
// over it is gone.
void CoveredCrystalBreaksWhenFreed(ObstacleTest& t) {
    ASSERT_EQ(t.Count(CRYSTAL_HAMMER), 1);
    t.Play(570, 660);
    EXPECT_EQ(t.Count(CRYSTAL), 2);
    t.Play(t.XOf(t.All(CRYSTAL_HAMMER).front()), 315);
    EXPECT_EQ(t.Count(CRYSTAL), 1);
    // These cards lie 70 apart, not the 65 that Dig steps by, so they are played one by one.
    for (const float y : {590, 520, 450}) {
        t.Play(570, y);
    }
    EXPECT_TRUE(t.IsFree(570, 250));
}

// The column at 870 counts only when both its cards are gone, and then takes one snow column, not
// the next.
void EachIceColumnBreaksOneSnowColumn(ObstacleTest& t) {
    t.Play(870, 315);
    EXPECT_EQ(t.Count(SNOW), 3);
    t.Play(870, 250);
    EXPECT_TRUE(t.IsFree(220, 315) && !t.IsFree(440, 250));
}

// None of the three may leave after the first card.
void FlamingosLeaveTogether(ObstacleTest& t) {
    t.Play(720, 450);
    EXPECT_EQ(t.Count(FLAMINGO), 3);
    t.Play(1070, 450);
    EXPECT_EQ(t.Count(FLAMINGO), 0);
}

// The first fish removes the weaker coral and leaves the other whole at 2; the second takes that
// down to 1.
void FishTakeTheWeakestCoralFirst(ObstacleTest& t) {
    t.Dig(820, 380);
    EXPECT_THAT(t.Healths(CORAL), ElementsAre(2));
    t.Dig(1020, 380);
    EXPECT_THAT(t.Healths(CORAL), ElementsAre(1));
}

void RocksFallOnceAndAddNoUndoStep(ObstacleTest& t) {
    t.Play(830, 280);
    EXPECT_FALSE(t.CardAt(720, 700));
    EXPECT_EQ(t.TimesHeard("part_fly", 10), 1);
    // One undo takes back the whole move. If the fall had been recorded on its own, a step would
    // be left.
    t.Undo();
    EXPECT_EQ(t.CardCount(), 7);
    EXPECT_FALSE(t.board().undo().HasSteps());
}

// The second cloud is fed by a tap and a rest, since Feed fails when the fed card is gone.
void FedCloudStrikesTwoCards(ObstacleTest& t) {
    t.Feed(520, 640);
    EXPECT_THAT(t.Healths(CLOUDS), ElementsAre(1));
    // The strikes may fall on the card that was just fed.
    t.TapFitting(920, 640);
    t.Rest();
    EXPECT_EQ(t.Count(CLOUDS), 0);
    EXPECT_EQ(t.CardCount(), 11);
}

void PortalPairSwallowsTheTwoNearestCards(ObstacleTest& t) {
    t.Play(220, 315);
    EXPECT_EQ(t.CardCount(), 16);
    t.Play(1220, 315);
    // The second play removes three cards, itself and the two swallowed: 16 - 3 = 13. The
    // swallowed ones don't reach the pile, which holds the opening card and the two played.
    EXPECT_EQ(t.CardCount(), 13);
    EXPECT_FALSE(t.CardAt(720, 510));
    EXPECT_EQ(t.board().pile().Names().size(), 3u);
}

void SporesSettleOnTwoCards(ObstacleTest& t) {
    t.Play(720, 315);
    ASSERT_EQ(t.Count(SPORE_CARD), 2);
    // The spores' places are looked up; feeding one removes the spore but leaves its card.
    t.Feed(t.XOf(t.All(SPORE_CARD).front()), 510);
    EXPECT_EQ(t.Count(SPORE_CARD), 1);
}

void HungriestNewtRunsToTheFood(ObstacleTest& t) {
    t.Play(820, 315);
    EXPECT_THAT(t.Healths(MOVING_LIZZARD), ElementsAre(1, 1));
    // The fed newt now stands where the card was played, and the card it left is free. XOf rounds,
    // so an exact comparison works.
    EXPECT_EQ(t.XOf(t.All(MOVING_LIZZARD).front()), 820);
    EXPECT_TRUE(t.IsFree(270, 250));
}

void SeaHorsesTurnScrollsIntoHoney(ObstacleTest& t) {
    ASSERT_EQ(t.Count(SEA_HORSE), 2);
    // The tapped card has a fitting rank, so only the scroll can refuse it. The same move succeeds
    // below, once it is honey.
    t.Feed(270, 250);
    EXPECT_EQ(t.Count(SCROLL_CLOSED_CARD), 2) << "a scroll takes no card";
    t.Dig(t.XOf(t.All(SEA_HORSE).front()), 380);
    EXPECT_EQ(t.Count(CARD_HONEY), 2);
    t.Feed(270, 250);
    EXPECT_TRUE(t.IsFree(270, 250));
}

void EachBubbleLeavesThreeCards(ObstacleTest& t) {
    t.Play(1020, 315);
    EXPECT_EQ(t.Count(CARD_BUBBLE_MAKER), 0);
    // The second number counts the cards from bubbles: three after the first, six after both.
    EXPECT_EQ(t.CardCount(), 6 + 3);
    t.Dig(700, 585);
    EXPECT_EQ(t.CardCount(), 2 + 6);
}

// The first play takes three cards off the table and leaves one closed energy card, which goes
// with the column at 440.
void BallStrikesRockFirstAndLastEnergyCardBreaksTheRest(ObstacleTest& t) {
    t.Play(720, 315);
    EXPECT_EQ(t.Count(CARD_CLOSED_ENERGY), 1);
    EXPECT_EQ(t.CardCount(), 14 - 3);
    t.Dig(440, 380);
    EXPECT_EQ(t.Count(CARD_CLOSED_ENERGY), 0);
}

void RunesOfOneColourPlayACard(ObstacleTest& t) {
    t.Play(220, 315);
    t.Play(1220, 315);
    EXPECT_EQ(t.Count(MAGICAL_RUNE), 4);
    t.Play(420, 315);
    // Its card may be the one that frees the other pair.
    const int pairsSpent = 2 - t.Count(MAGICAL_RUNE) / 2;
    // With two runes left, one pair of two is spent. The pile holds the opening card and three
    // played ones, and each spent pair adds the card it played: 4 + 1 = 5.
    EXPECT_GE(pairsSpent, 1);
    EXPECT_EQ(std::ssize(t.board().pile().Names()), 4 + pairsSpent);
}

// Each name in kMechanics needs an entry, because the test looks it up with `at`, which throws
// when there is none.
const std::map<std::string_view, void (*)(ObstacleTest&)> kRules = {
    {"holder", HolderFallsWhenFreed},
    {"swamp", SwampIsFedOnceAndComesBackByUndo},
    {"stone", HammerBreaksAllStones},
    {"snow", LastIceCardBreaksAllSnow},
    {"water", OneHiddenScoopClearsAllWater},
    {"fire", FireCracklesUntilTheLastIsFed},
    {"sand", BroomTakesTheNearestSand},
    {"spines", SpinesTakeThreeSwords},
    {"waterfall", LastWaterCardEndsTheWaterfall},
    {"lava", EachLavaScoopClearsOneColumn},
    {"salt", PlayerChoosesTheSaltColumn},
    {"frozen", ColumnWithAnAxeThawsFirst},
    {"flower", BeeTakesTheNearestFlower},
    {"moss", MossIsFedTwiceAndUndoneTwice},
    {"wind", WindClearsOnlyWhatIsUncovered},
    {"geyser", GeyserSinksStoneByStone},
    {"blooming_flower", ThreeFedBloomsOpenTheFlower},
    {"lizard", PlayerChoosesTheLizard},
    {"crystal", CoveredCrystalBreaksWhenFreed},
    {"snow_columns", EachIceColumnBreaksOneSnowColumn},
    {"flamingo", FlamingosLeaveTogether},
    {"coral", FishTakeTheWeakestCoralFirst},
    {"rocks", RocksFallOnceAndAddNoUndoStep},
    {"clouds", FedCloudStrikesTwoCards},
    {"portal", PortalPairSwallowsTheTwoNearestCards},
    {"spores", SporesSettleOnTwoCards},
    {"moving_lizard", HungriestNewtRunsToTheFood},
    {"scroll", SeaHorsesTurnScrollsIntoHoney},
    {"bubble", EachBubbleLeavesThreeCards},
    {"energy", BallStrikesRockFirstAndLastEnergyCardBreaksTheRest},
    {"rune", RunesOfOneColourPlayACard},
};

class EachMechanic : public ObstacleTest, public testing::WithParamInterface<Mechanic> {};

// The rule leaves the table half played, and the auto player must be able to clear the rest. A
// failed ASSERT leaves only the function it stands in, so that last step runs even then.
TEST_P(EachMechanic, KeepsItsRuleAndCanBeCleared) {
    Enter(GetParam());
    ExpectTruePictures();
    kRules.at(GetParam().name)(*this);
    EXPECT_TRUE(AutoPlayer(game(), {.topUp = true}).PlayLevel().cleared);
}

// The suffix of the test's name comes from PrintTo, so mechanic names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Obstacles, EachMechanic, testing::ValuesIn(kMechanics), testing::PrintToStringParamName());

}  // namespace
