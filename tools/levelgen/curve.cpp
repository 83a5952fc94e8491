#include "curve.h"

#include "core/globals.h"
#include "harness/levels.h"
#include "rules/showcases.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace levelgen {

namespace {

/// The curve runs straight from one of these to the next.
struct Milestone {
    int turnId;
    float cards;
    float passRate;
    float leastClearRate;
};

constexpr Milestone kMilestones[] = {
    {1, 14, 0.99f, 0.90f},  {6, 21, 0.96f, 0.75f},   {10, 23, 0.91f, 0.60f},  {30, 28, 0.85f, 0.48f},
    {80, 35, 0.76f, 0.38f}, {140, 42, 0.66f, 0.32f}, {169, 45, 0.62f, 0.30f},
};

/// A mechanic starts this much easier than the curve, and ends this much harder.
constexpr float kEasing = 0.08f;
/// The same from a turn's first hand to its last.
constexpr float kHandSwing = 0.02f;
constexpr float kMostPassRate = 0.98f;
constexpr float kCardsPerHand = 1;
constexpr float kMostShowcaseCards = 24;

/// How much harder the sweep finds a mechanic than the trial does.
const std::map<std::string_view, float> kHarderThanTried = {
    {"waterfall", 0.08f}, {"bees", 0.08f},     {"moss", 0.06f},   {"blooms", 0.08f},
    {"lizards", 0.1f},    {"drifts", 0.05f},   {"coral", 0.12f},  {"newts", 0.04f},
    {"scrolls", 0.06f},   {"bubbles", -0.05f}, {"runes", -0.07f},
};

/// Levels that came out ugly, or too hard or too easy in the real game. Each mention throws the level anew.
const std::vector<Level> kRethrown = {
    {4, 2},   {6, 3},   {17, 1},  {32, 3},  {40, 3},  {44, 2},  {45, 3},  {59, 3},  {66, 2},  {75, 5},  {80, 5},
    {89, 1},  {99, 2},  {112, 5}, {120, 5}, {127, 5}, {137, 2}, {137, 5}, {142, 5}, {142, 5}, {144, 5}, {152, 3},
    {155, 5}, {158, 4}, {159, 3}, {161, 4}, {161, 5}, {162, 5}, {162, 5}, {163, 4}, {163, 5}, {163, 5}, {163, 5},
    {134, 5}, {134, 5}, {140, 1}, {140, 2}, {140, 2}, {141, 5}, {143, 1}, {143, 2}, {143, 2}, {143, 4}, {144, 1},
    {144, 1}, {144, 2}, {146, 5}, {149, 1}, {149, 2}, {149, 5}, {149, 5}, {150, 4}, {150, 4}, {155, 1}, {155, 4},
    {158, 5}, {160, 3}, {169, 1}, {169, 1}, {169, 2}, {159, 2}, {146, 1}, {146, 1}, {150, 2}, {151, 2}, {152, 4},
    {152, 4}, {152, 4}, {152, 4}, {152, 4}, {156, 1}, {156, 1}, {158, 4}, {160, 1}, {100, 4}, {139, 2}, {148, 1},
    {148, 1}, {154, 3}, {154, 3}, {154, 3}, {154, 3}, {141, 3}, {141, 3},
};

/// Levels that made a dip in the curve, or a mechanic start no easier than the last one ended.
const std::vector<Level> kEased = {
    {56, 3}, {56, 4}, {96, 4}, {96, 5}, {116, 2}, {116, 4}, {137, 4}, {137, 5}, {138, 3}, {138, 4}, {163, 2}, {163, 4},
};
constexpr float kEasedPassRate = 0.15f;
constexpr float kEasedClearRate = 0.08f;

/// The late turns end on a grand table. Left to itself, the designer would settle for a smaller one.
constexpr int kFirstGrandTurn = 140;
constexpr int kFinaleHand = 5;
constexpr int kFinaleCards = 46;
constexpr int kLeastFinaleCards = 43;
/// No layout that large is found for these.
constexpr int kTurnsWithoutFinale[] = {141, 152};

bool IsGrandFinale(Level level) {
    return level.turnId >= kFirstGrandTurn && level.handId == kFinaleHand &&
           !std::ranges::count(kTurnsWithoutFinale, level.turnId);
}

Milestone CurveAt(int turnId) {
    const Milestone* next =
        std::ranges::lower_bound(kMilestones + 1, std::end(kMilestones) - 1, turnId, {}, &Milestone::turnId);
    const Milestone& last = *(next - 1);
    const float share = static_cast<float>(turnId - last.turnId) / (next->turnId - last.turnId);
    return {turnId, std::lerp(last.cards, next->cards, share), std::lerp(last.passRate, next->passRate, share),
            std::lerp(last.leastClearRate, next->leastClearRate, share)};
}

float StarShare(const std::vector<int>& percents, int turnId) {
    return percents[std::min<std::size_t>(TypicalPlayerLevel(turnId), percents.size() - 1)] / 100.f;
}

Plan PlanLevel(Level level, int number) {
    const Milestone curve = CurveAt(level.turnId);
    const Mechanic& mechanic = MechanicOf(level.turnId);
    Plan plan{
        .level = level,
        .number = number,
        .seed = number + 1000 * static_cast<int>(std::ranges::count(kRethrown, level)),
        .cards = static_cast<int>(std::lround(curve.cards + kCardsPerHand * (level.handId - 2))),
        .passRate = curve.passRate,
        .leastClearRate = curve.leastClearRate,
        .firstStarShare = StarShare(Globals.gStar1Coeff, level.turnId),
        .secondStarShare = StarShare(Globals.gStar2Coeff, level.turnId),
    };
    if (mechanic.needed.empty()) {
        return plan;
    }
    const float turns = LastTurnOf(mechanic) - mechanic.firstTurn + 1;
    const float hand = (level.handId - 1) / 4.f;
    const float progress = (level.turnId - mechanic.firstTurn + hand) / turns;
    plan.obstacles = 0.75f * progress + 0.25f * hand;
    plan.passRate += kEasing * (1 - 2 * progress) + kHandSwing * (1 - 2 * hand);
    plan.cards += static_cast<int>(std::lround(curve.cards * (0.12f * progress - 0.1f)));
    plan.passRate = std::min(plan.passRate, kMostPassRate);
    if (const auto harder = kHarderThanTried.find(mechanic.name); harder != kHarderThanTried.end()) {
        plan.passRate += harder->second;
        plan.leastClearRate += std::max(0.f, harder->second);
    }
    if (std::ranges::count(kEased, level)) {
        plan.passRate = std::min(plan.passRate + kEasedPassRate, kMostPassRate);
        plan.leastClearRate += kEasedClearRate;
    }
    if (IsGrandFinale(level)) {
        plan.cards = kFinaleCards;
        plan.leastCards = kLeastFinaleCards;
    }
    if (IsShowcase(level)) {
        plan.obstacles = 0;
        plan.cards = static_cast<int>(std::min(curve.cards - 4, kMostShowcaseCards));
        plan.passRate = std::max(plan.passRate, 0.9f);
    }
    return plan;
}

}  // namespace

std::vector<Plan> PlanLevels() {
    std::vector<Plan> plans;
    for (const Level level : AllLevels()) {
        plans.push_back(PlanLevel(level, static_cast<int>(plans.size())));
    }
    return plans;
}

}  // namespace levelgen
