#include "harness/auto_player.h"
#include "harness/levels.h"
#include "support/companion_test.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/level_layout.h"
#include "table/cards/table_cards.h"
#include "table/mechanics.h"
#include "table/obstacles/locker_names.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/open_pile.h"
#include "table/play/undo.h"

#include <algorithm>
#include <cmath>
#include <map>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum CardLockerType;

/// Places are given as a layout file gives them: x to the right, y downwards.
class ObstacleTest : public CompanionTest {
public:
    using CompanionTest::board;
    using CompanionTest::game;
    using CompanionTest::OpenDialogNames;
    using CompanionTest::ShownCard;
    using CompanionTest::TimesHeard;
    using CompanionTest::WaitForDialog;

    static ProfileBuilder Player() { return Veteran().PlayerLevel(17).Stamina(100).Flag(Flag::kWildCards, "joker"); }
    static Vec2 OnTable(float x, float y) { return {x - kLayoutCenter.x, kLayoutCenter.y - y}; }

    void Enter(const Mechanic& mechanic) {
        Launch(Player(), {.testAssets = true});
        Globals.gForceLvlXml = mechanic.LayoutPath();
        EnterLevel(game(), mechanic.turn, 2);
        Rest();
    }

    void Enter(std::string_view name) { Enter(*std::ranges::find(kMechanics, name, &Mechanic::name)); }

    void Enter(int turn, Layout layout) {
        for (Slot& slot : layout) {
            slot.position = OnTable(slot.position.x, slot.position.y);
        }
        Deal(layout, Player(), turn);
        Rest();
    }

    // What lies on the table

    Lockers All(CardLockerType type) { return board().obstacles().GetLockersByType(type); }
    int Count(CardLockerType type) { return static_cast<int>(All(type).size()); }
    int CardCount() { return board().cards().Count(); }
    static float XOf(Ref<CardLocker> locker) { return std::round(locker->node()->LocalPosition().x + kLayoutCenter.x); }

    std::vector<int> Healths(CardLockerType type) {
        std::vector<int> healths;
        for (const Ref<CardLocker> locker : All(type)) {
            healths.push_back(locker->m_health);
        }
        return healths;
    }

    Ref<Card> CardAt(float x, float y) {
        const std::vector<Ref<Card>>& cards = board().cards().AllCards();
        const auto found = std::ranges::find_if(
            cards, [=](Ref<Card> card) { return Distance(card->node()->LocalPosition(), OnTable(x, y)) < 2; });
        return found == cards.end() ? Ref<Card>() : *found;
    }

    /// The card is face up, and nothing lies on it.
    bool IsFree(float x, float y) {
        const Ref<Card> card = CardAt(x, y);
        return card && card->m_opened && std::ranges::count(board().cards().GetUpperCards(), card) > 0;
    }

    // The player's moves. A card is given a rank that fits before it is tapped.

    void TapAt(float x, float y) { game().Tap(board().m_cardsLayer->ToWorld(OnTable(x, y))); }

    void TapFitting(float x, float y) {
        const Ref<Card> card = CardAt(x, y);
        ASSERT_TRUE(card) << "no card at " << x << " " << y;
        const std::string_view rank = NextRank(RankOf(board().pile().NameToFit()));
        card->SetName(CardName(rank.empty() ? "7" : rank, "clubs"));
        card->SetOpened(card->m_opened);
        TapAt(x, y);
    }

    void Play(float x, float y) {
        TapFitting(x, y);
        ASSERT_FALSE(CardAt(x, y)) << "the card at " << x << " " << y << " was not played";
        Rest();
    }

    /// Plays the pile at `x` from its card at `topY` on, as far as it goes in the layouts' usual step.
    void Dig(float x, float topY) {
        for (float y = topY; CardAt(x, y) && !HasFailure(); y -= 65) {
            Play(x, y);
        }
    }

    void Feed(float x, float y) {
        TapFitting(x, y);
        Rest();
        ASSERT_TRUE(CardAt(x, y)) << "the card itself was played";
    }

    void Undo() {
        ASSERT_TRUE(game().WaitUntil([] { return Globals.gTimeToLockUndo == 0; }));
        Use(NameAb::VIZARD);
    }

    /// Until the obstacles have finished, and the cards have turned.
    void Rest() {
        ASSERT_TRUE(game().WaitUntil([this] { return !Tween::AnyOf(board().attempt()); }));
        game().Wait(1.2f);
    }
};

// Each mechanic on its own layout

void HolderFallsWhenFreed(ObstacleTest& t) {
    EXPECT_FALSE(t.IsFree(800, 260));
    t.Play(320, 690);
    EXPECT_EQ(t.Count(HOLDER), 1);
    t.Play(720, 450);
    EXPECT_TRUE(t.IsFree(800, 260));
}

void SwampIsFedOnceAndComesBackByUndo(ObstacleTest& t) {
    t.CardAt(520, 315)->SetName(t.ShownCard());
    t.TapAt(520, 315);
    t.Rest();
    EXPECT_EQ(t.Count(SWAMP), 2) << "its card doesn't fit";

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

void HammerBreaksAllStones(ObstacleTest& t) {
    t.Play(970, 380);
    EXPECT_EQ(t.Count(STONE), 2);
    t.Play(970, 315);
    EXPECT_TRUE(t.IsFree(420, 315) && t.IsFree(620, 250));
}

void LastIceCardBreaksAllSnow(ObstacleTest& t) {
    t.Play(1120, 250);
    EXPECT_EQ(t.Count(SNOW), 2);
    t.Dig(870, 315);
    EXPECT_TRUE(t.IsFree(420, 315) && t.IsFree(620, 250));
}

void OneHiddenScoopClearsAllWater(ObstacleTest& t) {
    ASSERT_EQ(t.Count(SCOOP), 1);
    const Ref<CardLocker> scoop = t.All(SCOOP).front();
    EXPECT_FALSE(scoop->WasShown());
    t.Play(t.XOf(scoop), 380);
    EXPECT_TRUE(scoop->WasShown());
    t.Play(t.XOf(scoop), 315);
    EXPECT_EQ(t.Count(WATER), 0);
}

void FireCracklesUntilTheLastIsFed(ObstacleTest& t) {
    const Ref<AudioSource> crackle = Globals.gPlayedLoopedLockerSound;
    t.Feed(520, 315);
    EXPECT_EQ(t.CardAt(520, 315)->Type(), CardTypes::FIRE);
    EXPECT_TRUE(crackle->IsPlaying());
    t.Play(920, 315);
    t.Feed(920, 250);
    EXPECT_FALSE(crackle->IsPlaying());
}

void BroomTakesTheNearestSand(ObstacleTest& t) {
    t.Play(1170, 315);
    EXPECT_TRUE(t.IsFree(870, 290));
    EXPECT_FALSE(t.IsFree(570, 290));
}

void SpinesTakeThreeSwords(ObstacleTest& t) {
    t.Play(270, 315);
    t.Play(460, 315);
    EXPECT_FALSE(t.IsFree(720, 250));
    t.Play(1120, 315);
    EXPECT_TRUE(t.IsFree(720, 250));
}

void LastWaterCardEndsTheWaterfall(ObstacleTest& t) {
    t.Dig(370, 315);
    EXPECT_FALSE(t.IsFree(720, 340));
    t.Play(1070, 250);
    EXPECT_TRUE(t.IsFree(720, 340));
}

void EachLavaScoopClearsOneColumn(ObstacleTest& t) {
    ASSERT_EQ(t.Count(LAVA_SCOOP), 2);
    t.Dig(t.XOf(t.All(LAVA_SCOOP).front()), 380);
    EXPECT_NE(t.IsFree(220, 315), t.IsFree(440, 250));
}

void PlayerChoosesTheSaltColumn(ObstacleTest& t) {
    ASSERT_EQ(t.Count(SALT_SCOOP), 2);
    const float x = t.XOf(t.All(SALT_SCOOP).front());
    t.Play(x, 380);
    t.TapFitting(x, 315);
    t.TapAt(220, 315);  // too soon
    t.WaitForDialog("SaltInfoDialog");
    EXPECT_GT(t.game().Find("label_info")->Position().y, 450) << "the note keeps clear of the cards";
    t.TapAt(620, 600);  // on nothing
    EXPECT_EQ(t.board().GetState(), GameState::SALT_SCOOP);

    t.TapAt(440, 250);
    t.Rest();
    EXPECT_TRUE(t.IsFree(440, 250) && !t.IsFree(220, 315));
    EXPECT_THAT(t.OpenDialogNames(), IsEmpty());
    t.Dig(t.XOf(t.All(SALT_SCOOP).front()), 380);
    EXPECT_EQ(t.Count(SALT), 0) << "the last column needs no choice";
}

void ColumnWithAnAxeThawsFirst(ObstacleTest& t) {
    t.Dig(1020, 380);
    EXPECT_EQ(t.Count(FROZEN), 2);
    t.Play(570, 315);
    EXPECT_EQ(t.Count(FROZEN), 0);
}

void BeeTakesTheNearestFlower(ObstacleTest& t) {
    EXPECT_TRUE(t.All(BEE).front()->WasShown());
    EXPECT_FALSE(t.All(BEE_HIDE).front()->WasShown());
    t.Dig(1170, 570);
    EXPECT_TRUE(t.IsFree(870, 250) && !t.IsFree(570, 250));
}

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

void WindClearsOnlyWhatIsUncovered(ObstacleTest& t) {
    t.Play(1120, 315);
    EXPECT_EQ(t.Count(SNOW), 1);
    EXPECT_EQ(t.CardAt(1120, 690)->Type(), CardTypes::DEFAULT);
    EXPECT_EQ(t.CardAt(570, 250)->Type(), CardTypes::ICE);
}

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
    t.TapAt(570, 310);
    EXPECT_TRUE(t.board().IsBusy());
    t.Rest();
    EXPECT_THAT(t.Healths(LIZZARD), ElementsAre(1, 1));
    EXPECT_FALSE(t.board().IsBusy());
}

void CoveredCrystalBreaksWhenFreed(ObstacleTest& t) {
    ASSERT_EQ(t.Count(CRYSTAL_HAMMER), 1);
    t.Play(570, 660);
    EXPECT_EQ(t.Count(CRYSTAL), 2);
    t.Play(t.XOf(t.All(CRYSTAL_HAMMER).front()), 315);
    EXPECT_EQ(t.Count(CRYSTAL), 1);
    for (const float y : {590, 520, 450}) {
        t.Play(570, y);
    }
    EXPECT_TRUE(t.IsFree(570, 250));
}

void EachIceColumnBreaksOneSnowColumn(ObstacleTest& t) {
    t.Play(870, 315);
    EXPECT_EQ(t.Count(SNOW), 3);
    t.Play(870, 250);
    EXPECT_TRUE(t.IsFree(220, 315) && !t.IsFree(440, 250));
}

void FlamingosLeaveTogether(ObstacleTest& t) {
    t.Play(720, 450);
    EXPECT_EQ(t.Count(FLAMINGO), 3);
    t.Play(1070, 450);
    EXPECT_EQ(t.Count(FLAMINGO), 0);
}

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
    t.Undo();
    EXPECT_EQ(t.CardCount(), 7);
    EXPECT_FALSE(t.board().undo().HasSteps());
}

void FedCloudStrikesTwoCards(ObstacleTest& t) {
    t.Feed(520, 640);
    EXPECT_THAT(t.Healths(CLOUDS), ElementsAre(1));
    t.Feed(920, 640);
    EXPECT_EQ(t.Count(CLOUDS), 0);
    EXPECT_EQ(t.CardCount(), 11);
}

void PortalPairSwallowsTheTwoNearestCards(ObstacleTest& t) {
    t.Play(220, 315);
    EXPECT_EQ(t.CardCount(), 16);
    t.Play(1220, 315);
    EXPECT_EQ(t.CardCount(), 13);
    EXPECT_FALSE(t.CardAt(720, 510));
    EXPECT_EQ(t.board().pile().Names().size(), 3u);
}

void SporesSettleOnTwoCards(ObstacleTest& t) {
    t.Play(720, 315);
    ASSERT_EQ(t.Count(SPORE_CARD), 2);
    t.Feed(t.XOf(t.All(SPORE_CARD).front()), 510);
    EXPECT_EQ(t.Count(SPORE_CARD), 1);
}

void HungriestNewtRunsToTheFood(ObstacleTest& t) {
    t.Play(820, 315);
    EXPECT_THAT(t.Healths(MOVING_LIZZARD), ElementsAre(1, 1));
    EXPECT_EQ(t.XOf(t.All(MOVING_LIZZARD).front()), 820);
    EXPECT_TRUE(t.IsFree(270, 250));
}

void SeaHorsesTurnScrollsIntoHoney(ObstacleTest& t) {
    ASSERT_EQ(t.Count(SEA_HORSE), 2);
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
    EXPECT_EQ(t.CardCount(), 6 + 3);
    t.Dig(700, 585);
    EXPECT_EQ(t.CardCount(), 2 + 6);
}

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
    EXPECT_GE(pairsSpent, 1);
    EXPECT_EQ(std::ssize(t.board().pile().Names()), 4 + pairsSpent);
}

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

TEST_P(EachMechanic, KeepsItsRuleAndCanBeCleared) {
    Enter(GetParam());
    ExpectTruePictures();
    kRules.at(GetParam().name)(*this);
    EXPECT_TRUE(AutoPlayer(game(), {.topUp = true}).PlayLevel().cleared);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, EachMechanic, testing::ValuesIn(kMechanics), testing::PrintToStringParamName());

// Names

TEST(ObstacleNames, LongerNamesWinOverThoseWithinThem) {
    const std::pair<std::string_view, CardLockerType> cases[] = {
        {"geyser_stone", GEYSER_STONE},
        {"crystal_hammer", CRYSTAL_HAMMER},
        {"sand_scoop", SAND_SCOOP},
        {"7_clubs_closed_card_salt", SALT},
        {"sword_blooming_flower_spines", BLOOM},
        {"sword_flower_spines_hide", BEE_HIDE},
        {"sword_flower_spines_2", FLOWER},
        {"coral_fish_force", FISH},
        {"random_card_waterfall", DEFAULT},
        {"card_closed_energy1", DEFAULT},
        {"lizzard_big", DEFAULT},
        {"coral_4", DEFAULT},
        {"", DEFAULT},
    };
    for (const auto& [name, type] : cases) {
        EXPECT_EQ(CommonFunctions::GetCardLockerTypeByName(name), type) << name;
    }
}

// When things happen at once

TEST_F(ObstacleTest, PortalsThatSwallowTheLastCardsEndTheLevel) {
    Enter(128,
          {{"card_portal", {620, 300}}, {"card_portal", {820, 300}}, {"2_clubs", {720, 340}}, {"3_clubs", {300, 600}}});
    Play(720, 340);
    WaitForDialog("WinDialog");
}

TEST_F(ObstacleTest, SnailsFreedTogetherNeverGoToALizardThatHasHadEnough) {
    Enter(91, {{"2_clubs_closed", {300, 250}},
               {"lizzard", {300, 300}},
               {"3_clubs_closed", {600, 250}},
               {"lizzard", {600, 300}},
               {"lizzard_bug", {950, 300}},
               {"lizzard_bug", {1090, 300}},
               {"4_clubs", {1020, 340}},
               {"5_clubs", {1020, 650}}});
    TapFitting(1020, 340);
    WaitForDialog("SaltInfoDialog");
    TapAt(300, 300);
    ASSERT_TRUE(game().WaitUntil([this] { return OpenDialogNames().empty(); }));
    Play(1020, 650);  // starts the second snail while the first is still on its way
    EXPECT_TRUE(IsFree(300, 250) && IsFree(600, 250));
    EXPECT_FALSE(board().IsBusy());
    EXPECT_THAT(OpenDialogNames(), IsEmpty());
}

TEST_F(ObstacleTest, TwoIceColumnsEmptiedAtOnceBreakTwoSnowColumns) {
    Enter("snow_columns");
    Play(870, 315);
    TapFitting(870, 250);
    Play(1120, 250);
    EXPECT_EQ(Count(SNOW), 0);
}

TEST_F(ObstacleTest, NothingIsSetGoingByTheLastCard) {
    Enter(91, {{"lizzard", {300, 300}},
               {"lizzard", {600, 300}},
               {"lizzard_bug", {950, 300}},
               {"lizzard_bug", {1090, 300}},
               {"4_clubs", {1020, 340}}});
    TapFitting(1020, 340);
    EXPECT_EQ(board().GetState(), GameState::WIN);
    WaitForDialog("WinDialog");
}

TEST_F(ObstacleTest, BubbleDealsNoCardsOnceTheTableIsCleared) {
    Enter(152, {{"card_bubble", {300, 300}},
                {"card_bubble_maker", {700, 300}},
                {"2_clubs", {700, 340}},
                {"3_clubs", {1000, 340}}});
    TapFitting(700, 340);
    Play(1000, 340);
    WaitForDialog("WinDialog");
    EXPECT_EQ(CardCount(), 0);
}

TEST_F(ObstacleTest, SpinningCardsStillCoverAndTheReshuffleEndsWithACheck) {
    Enter(7, {{"holder", {300, 300}},
              {"2_clubs", {300, 340}},
              {"holder", {900, 300}},
              {"3_clubs_closed", {900, 250}},
              {"4_clubs", {900, 340}},
              {"holder", {600, 650}}});
    TapCompanion(NameAb::BEDUIN);
    ASSERT_TRUE(game().WaitUntil([this] { return board().cards().IsAnyCardFlying(); }));
    CardAt(900, 250)->m_cantBeUpperTime = 0.01f;
    while (board().cards().IsAnyCardFlying()) {
        board().obstacles().CheckNeedBreakLock();
        game().Frame();
    }
    WaitForRest();
    EXPECT_EQ(Count(HOLDER), 2) << "only the one that lay open falls";
    EXPECT_FALSE(CardAt(900, 250)->m_opened);
}

TEST_F(ObstacleTest, BloomFedJustBeforeAReshuffleStillReachesItsFlower) {
    Enter("blooming_flower");
    TapFitting(320, 620);
    Use(NameAb::BEDUIN);
    EXPECT_THAT(Healths(BLOOMING_FLOWER), ElementsAre(2));
}

TEST_F(ObstacleTest, FeedingIsRefusedWhileTheOpenCardCannotBeSpared) {
    Enter("swamp");
    while (!board().deck().IsEmpty()) {
        board().deck().TakeTopName();
    }
    Feed(520, 315);
    EXPECT_EQ(Count(SWAMP), 2) << "the pile would be left empty";

    game().Tap(RowSlot(0));
    ASSERT_TRUE(game().WaitUntil([this] { return board().locks().m_wildCardFly; }, 1));
    Feed(520, 315);
    EXPECT_EQ(Count(SWAMP), 2) << "the joker had not landed";
    EXPECT_FALSE(board().locks().m_wildCardFly);
    Feed(520, 315);
    EXPECT_EQ(Count(SWAMP), 1);
}

TEST_F(ObstacleTest, CloudsThatSetEachOtherOffWasteNoStrike) {
    Layout layout = {{"clouds", {200, 300}}, {"2_clubs", {200, 340}}};
    for (const float x : {600, 1000}) {
        layout.insert(layout.end(), {{"random_card", {x - 75, 250}},
                                     {"random_card", {x + 75, 250}},
                                     {"clouds", {x, 300}},
                                     {"random_card", {x, 340}}});
    }
    Enter(122, layout);
    // They pick at random, so one deal could go well by luck.
    for (int deal = 0; deal < 4; ++deal) {
        TapFitting(200, 340);
        EXPECT_EQ(CardCount(), 0);
        board().RestartGameBoard();
        WaitForPlay();
        Rest();
    }
}

TEST_F(ObstacleTest, ToolsWithoutATargetLeaveTheTable) {
    const std::string tools[] = {"salt_scoop", "sword",       "sand_scoop",         "geyser_stone",
                                 "coral_fish", "lizzard_bug", "moving_lizzard_food"};
    Layout layout = {{"2_clubs", {200, 700}}};
    float x = 200;
    for (const std::string& tool : tools) {
        layout.push_back({"random_card", {x, 250}});
        layout.push_back({tool, {x, 300}});
        x += 170;
    }
    Enter(7, layout);
    Play(200, 700);
    EXPECT_THAT(board().obstacles().All(), IsEmpty());
    EXPECT_TRUE(board().cards().IsAllCardsOpened());
    EXPECT_FALSE(board().IsBusy());
}

}  // namespace
