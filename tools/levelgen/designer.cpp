#include "designer.h"

#include "faces.h"
#include "placer.h"
#include "rules/showcases.h"
#include "rules/validator.h"
#include "shapes/composer.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

/// The families are dealt into this many lots, which take turns. So none comes again within as many levels.
constexpr int kLots = 11;
constexpr int kThrowsPerFamily = 2500;
constexpr int kPlacingsPerFigure = 6;
/// One pack must have faces for them all.
constexpr int kMostCards = 52;
/// Some obstacles take the place of a card.
constexpr int kMostCardsReplaced = 4;
constexpr std::size_t kDraftsPerFamily = 6;
constexpr float kKindnesses[] = {0.4f, 0.6f, 0.75f, 0.88f, 1};
constexpr int kFirstDeals = 40;
constexpr int kSecondDeals = 400;
constexpr std::size_t kFinalists = 5;
/// A design that misses its plan by no more than this ends the search.
constexpr float kGoodEnough = 0.07f;
constexpr int kLeastFreeCards = 3;
/// With less of the table in play, a level is a search for one card.
constexpr float kLeastShareInPlay = 0.45f;
constexpr float kSecondLayerUpChance = 0.3f;

/// From the opening 7, either diamond is a run of seven, after which the player is out of moves and meets the deck. The
/// card behind each first one lies face up, so that there is a move to see at every step.
Design FirstLevel() {
    const auto card = [](const char* image, float x, int row) {
        return CardInfo{.m_centerPos = {x, 255.f - 135 * row}, .m_cardName = image, .m_renderQueue = row};
    };
    return {
        .family = "first steps",
        .slots = {card("king_spades_closed", -250, 0), card("ace_hearts_closed", 250, 0),
                  card("3_spades_closed", -415, 1), card("2_hearts_closed", -250, 1), card("ace_clubs_closed", -85, 1),
                  card("king_diamonds_closed", 85, 1), card("queen_clubs_closed", 250, 1),
                  card("jack_hearts_closed", 415, 1), card("5_diamonds", -333, 2), card("4_hearts_closed", -167, 2),
                  card("10_diamonds_closed", 167, 2), card("9_spades", 333, 2), card("6_clubs", -250, 3),
                  card("8_hearts", 250, 3)},
        .odds = {1, 1, 3},
    };
}

/// The families of the level's lot, starting with the one whose turn it is.
std::vector<const Family*> FamiliesFor(const Plan& plan) {
    std::vector<const Family*> lot;
    for (std::size_t i = plan.number % kLots; i < AllFamilies().size(); i += kLots) {
        lot.push_back(&AllFamilies()[i]);
    }
    const int visit = plan.number / kLots;
    Dice dice(plan.number % kLots + kLots * (visit / lot.size()));
    dice.Shuffle(lot);
    std::ranges::rotate(lot, lot.begin() + visit % lot.size());
    return lot;
}

bool IsLively(const Table& table) {
    const Set inPlay = table.ReachablePast(table.Locks()) & table.Cards() & ~table.Locks();
    const int free = SizeOf(table.FreeCards());
    const int cards = SizeOf(table.Cards());
    return free >= kLeastFreeCards + cards / 30 && free * 2 <= cards + 1 && SizeOf(inPlay) >= kLeastShareInPlay * cards;
}

/// Sound layouts of the family with the plan's obstacles, whose cards have no faces yet.
std::vector<Table> Drafts(const Family& family, const Plan& plan, int leeway, Dice& dice) {
    const int least = std::max(plan.cards - leeway, plan.leastCards);
    const int most = plan.cards + leeway;
    std::vector<Table> drafts;
    for (int i = 0; i < kThrowsPerFamily && drafts.size() < kDraftsPerFamily; ++i) {
        const auto figure = Compose(family, least, std::min(most + kMostCardsReplaced, kMostCards), dice);
        for (int placing = 0; figure && placing < kPlacingsPerFigure; ++placing) {
            const auto slots = PlaceObstacles(*figure, plan, dice);
            if (!slots) {
                continue;
            }
            Table table(*slots);
            const int cards = SizeOf(table.Cards());
            if (cards >= least && cards <= most && IsLively(table) && FindFault(*slots, plan.level).empty()) {
                drafts.push_back(std::move(table));
                break;
            }
        }
    }
    return drafts;
}

/// Of two designs that are as hard as each other, the one that leaves more to chance is the better.
float Miss(const Design& design, const Plan& plan) {
    return std::abs(design.odds.pass - plan.passRate) + 1.5f * std::max(0.f, plan.leastClearRate - design.odds.clear) +
           0.02f * design.kindness;
}

/// Tries each draft briefly with more and fewer threads, and the most promising at length.
std::vector<Design> Finalists(const Family& family, const std::vector<Table>& drafts, const Plan& plan, Dice& dice) {
    std::vector<Design> designs;
    for (const Table& draft : drafts) {
        for (const float kindness : kKindnesses) {
            for (const auto faced : {WithThreads, WithOneLongRun}) {
                const Table table(faced(draft, kindness, dice));
                designs.push_back({family.name, table.Slots(), TryOut(table, plan, kFirstDeals, dice), kindness});
            }
        }
    }
    std::ranges::stable_sort(designs, {}, [&](const Design& design) { return Miss(design, plan); });
    designs.resize(std::min(designs.size(), kFinalists));
    for (Design& design : designs) {
        design.odds = TryOut(Table(design.slots), plan, kSecondDeals, dice);
    }
    return designs;
}

}  // namespace

std::optional<Design> DesignLevel(const Plan& plan) {
    if (plan.number == 0) {
        return FirstLevel();
    }
    Dice dice(plan.seed);
    std::optional<Design> best;
    for (const int leeway : {1 + plan.cards / 12, 2 + plan.cards / 6}) {
        for (const Family* family : FamiliesFor(plan)) {
            if (best && Miss(*best, plan) <= kGoodEnough) {
                break;
            }
            for (Design& design : Finalists(*family, Drafts(*family, plan, leeway, dice), plan, dice)) {
                if (!best || Miss(design, plan) < Miss(*best, plan)) {
                    best = std::move(design);
                }
            }
        }
    }
    if (!best && plan.obstacles > 0) {
        Plan lighter = plan;
        lighter.obstacles -= 0.25f;
        lighter.cards -= 2;
        return DesignLevel(lighter);
    }
    if (best && !IsShowcase(plan.level) && dice.Chance(kSecondLayerUpChance)) {
        best->slots = WithSecondLayerUp(Table(best->slots));
    }
    return best;
}

}  // namespace levelgen
