/*
 * Checks the rules that need no dealt table, by calling them directly with fixed input: which
 * cards fit, how the shared deck deals, how names and layout files are read, how a played card
 * flies and how stars are valued. Most tests run a table of cases through one or more functions
 * and compare exact results. Each boots the game first, and no state is carried from one test to
 * the next through the fixture's own code here.
 */
#include "support/game_test.h"
#include "table/cards/card_flight.h"
#include "table/cards/card_names.h"
#include "table/cards/level_layout.h"
#include "table/scoring/star_value.h"

#include <algorithm>
#include <set>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

using TableRules = GameTest;

TEST_F(TableRules, NeighbouringRanksFit) {
    Boot();
    // The ace joins both ends, fitting the 2 and the king, but the 2 does not fit the king
    // directly. Two names without a rank do not fit each other.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"7_clubs", "8_hearts", true},       {"10_clubs", "jack_clubs", true}, {"ace_spades", "2_clubs", true},
        {"ace_spades", "king_wild", true},   {"joker", "9_clubs", true},       {"7_clubs", "7_hearts", false},
        {"queen_clubs", "ace_clubs", false}, {"2_clubs", "king_clubs", false}, {"stone", "", false},
    };
    for (const auto& [a, b, fits] : cases) {
        EXPECT_EQ(CardsFit(a, b), fits) << a << " on " << b;
        // Every pair is tried both ways round, as the answer must not depend on which card is
        // already open.
        EXPECT_EQ(CardsFit(b, a), fits) << b << " on " << a;
    }
}

TEST_F(TableRules, TheSharedDeckDealsEachCardOnceAndSkipsARank) {
    Boot();
    CommonFunctions::GenerateDeck();
    std::set<std::string> dealt;
    for (int i = 0; i < 52; ++i) {
        dealt.insert(CommonFunctions::GetRandomCardImgName());
    }
    // A set drops duplicates, so 52 entries from 52 draws mean that no card came twice.
    EXPECT_THAT(dealt, SizeIs(52));
    for (int i = 0; i < 200; ++i) {
        // The argument names one card, but its whole rank is left out. 200 draws go well past a
        // single deck, so the rule must hold across a refill too.
        EXPECT_NE(RankOf(CommonFunctions::GetRandomCardImgName("7_clubs")), "7");
    }
}

TEST_F(TableRules, WildCardsSortFromTheJokerDown) {
    Boot();
    std::vector<std::string> names = {"2_wild", "nonsense", "joker", "king_wild", "10_wild"};
    // SortingCard gives a negative number when its first argument comes first, hence the
    // comparison with zero.
    std::ranges::sort(names, [](const auto& a, const auto& b) { return CommonFunctions::SortingCard(a, b) < 0; });
    EXPECT_THAT(names, ElementsAre("joker", "king_wild", "10_wild", "2_wild", "nonsense"));
}

TEST_F(TableRules, ReadsALayoutAndStacksItByQueueThenFileOrder) {
    Boot();
    const auto slots = ReadLayout(*engine::ParseXml(R"(<any>
        <a image="cards\hearts\7_clubs.png" center_pos="0 0" angle="12.5" render_queue="3" scale="1.5 0.8"/>
        <b image="second" center_pos="1440 1080" render_queue="3" scale="2" angle="steep"/>
        <c image="lowest"/></any>)"));
    ASSERT_TRUE(slots);
    // The second entry has an angle that is no number and a scale with one value. The layout is
    // still read, with one error in all, and those fields fall back to 0 and an empty vector.
    EXPECT_THAT(game().TakeErrors(), SizeIs(1));

    const std::vector<CardInfo> order = InCreationOrder(*slots);
    // The entry without a queue comes first; the other two tie at 3 and keep their order in the
    // file.
    EXPECT_EQ(order[0].m_cardName, "lowest");
    EXPECT_EQ(order[1].m_cardName, "7_clubs");
    // The file counts from the top left with y going down, the table from its centre with y going
    // up. On 1440 by 1080, "0 0" becomes (-720, 540).
    EXPECT_EQ(order[1].m_centerPos, (Vec2{-720, 540}));
    EXPECT_EQ(order[1].m_angle, 12.5f);
    EXPECT_EQ(order[1].m_scale, (Vec2{1.5f, 0.8f}));
    EXPECT_EQ(order[2].m_centerPos, (Vec2{720, -540}));
    EXPECT_EQ(order[2].m_angle, 0);
    EXPECT_EQ(order[2].m_scale, Vec2{});
}

TEST_F(TableRules, ImageNamesChooseFaceKindAndObstacle) {
    Boot();
    // Near twins are listed side by side: "waterfall" is a kind of card while "water" is an
    // obstacle, and "energy1" and "energy" differ in the same way.
    const std::tuple<const char*, const char*, bool, CardTypes, bool> cases[] = {
        {"7_clubs", "7_clubs", true, CardTypes::DEFAULT, false},
        {"7_clubs_closed_ice", "7_clubs", false, CardTypes::ICE, false},
        {"random_card_opened", "", true, CardTypes::DEFAULT, false},
        {"random_card_waterfall", "", false, CardTypes::WATER, false},
        {"random_card_water", "", false, CardTypes::DEFAULT, true},
        {"card_closed_energy1", "", false, CardTypes::CARD_ENERGY, false},
        {"card_closed_energy", "", false, CardTypes::DEFAULT, true},
        {"scroll_closed_card", "", true, CardTypes::DEFAULT, true},
    };
    for (const auto& [image, name, opened, type, isLocker] : cases) {
        SCOPED_TRACE(image);
        EXPECT_EQ(CardFaceOf(image).name, name);
        EXPECT_EQ(CardFaceOf(image).opened, opened);
        EXPECT_EQ(GetCardTypeByName(image), type);
        EXPECT_EQ(IsLocker(image), isLocker);
    }
}

TEST_F(TableRules, APlayedCardBendsTowardsTheCentreLineButNotAcross) {
    Boot();
    // The control point moves 200 towards the centre and stops there: 500 gives 300, while 150
    // would give -50 and is held at 0.
    for (const auto& [x, controlX] : {std::pair{0.0f, 0.0f}, {150, 0}, {-500, -300}, {500, 300}}) {
        EXPECT_EQ(PlayedCardPath({x, 10}, {0, -400}).control1, (Vec2{controlX, 250}));
    }
    EXPECT_EQ(PlayedCardFlightTime({0, 900}, {}), 0.7f);
    EXPECT_EQ(PlayedCardFlightTime({0, 1500}, {}), 1);
}

TEST_F(TableRules, StarsAreWorthWhatTheSumsSay) {
    Boot();
    // 0.7 of 30 is 21, but 0.7 as a float is slightly smaller, so cutting off the exact product
    // would give 20.
    EXPECT_EQ(StarThresholds::Of(70 / 100.0f, 1, 30).m_star1CardsCount, 21);
    EXPECT_EQ(StarThresholds::Of(0.2f, 0.45f, 1).m_star2CardsCount, 2);

    const StarThresholds thresholds{10, 20};
    EXPECT_FLOAT_EQ(StarValue(thresholds, 8, 3, 0), 1.4f);
    EXPECT_FLOAT_EQ(StarValue(thresholds, 15, 0, 3), 1.65f);
    // Six of the ten cards for the first star give 0.6, and the last argument adds nothing here.
    // With nine cards and a 4 there, the value does reach a whole star.
    EXPECT_FLOAT_EQ(StarValue(thresholds, 6, 0, 5), 0.6f);
    EXPECT_GE(StarValue(thresholds, 9, 0, 4), 1);
}

}  // namespace
