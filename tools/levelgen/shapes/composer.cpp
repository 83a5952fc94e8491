#include "shapes/composer.h"

#include "rules/pieces.h"
#include "rules/spacing.h"
#include "table/cards/level_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace levelgen {

namespace {

constexpr int kMostFlanks = 2;
constexpr int kDeepestPile = 4;
constexpr int kLeastCardsForPiles = 22;
constexpr float kSlideStep = 12;
/// How far a card may be nudged from where it was drawn before the figure looks untidy.
constexpr float kMostNudge = 11;
constexpr int kSettlingRounds = 12;
/// Room for the rounding of places to whole units.
constexpr float kSlack = 2;

bool FitsTable(const Shape& shape) {
    const Vec2 size = shape.Bounds().Size();
    return size.x <= kTableArea.Size().x && size.y <= kTableArea.Size().y;
}

/// The more cards, the more of the table they should fill.
bool IsHuddled(const Shape& shape) {
    const Vec2 size = shape.Bounds().Size();
    const Vec2 least = Vec2{680, 400} + Vec2{9, 4} * static_cast<float>(shape.Count());
    return size.x < least.x || size.y < least.y;
}

bool StandsClear(const Shape& a, const Shape& b, float distance) {
    return std::ranges::all_of(a.Poses(), [&](const Pose& one) {
        const engine::Box box = one.Box();
        return std::ranges::all_of(b.Poses(), [&](const Pose& other) {
            return std::abs(one.at.x - other.at.x) > 250 + distance || GapBetween(box, other.Box()).width >= distance;
        });
    });
}

/// For each card, the one that is its mirror image. Empty when the outline isn't symmetric.
std::vector<int> Twins(const std::vector<Pose>& poses) {
    std::vector<int> twins;
    for (const Pose& pose : poses) {
        const auto twin = std::ranges::find_if(poses, [&](const Pose& other) {
            return Distance(other.at, {-pose.at.x, pose.at.y}) < 1 &&
                   std::abs(std::remainder(other.lean + pose.lean, 180.f)) < 1;
        });
        if (twin == poses.end()) {
            return {};
        }
        twins.push_back(static_cast<int>(twin - poses.begin()));
    }
    return twins;
}

/// A symmetric outline looks like a mistake unless the cards are stacked symmetrically too. So each card is laid with
/// its twin, at the turn of the earlier or of the later one. None when two twins overlap in plain sight.
std::optional<Shape> StackedEvenly(const Shape& shape, bool atEarlier) {
    const std::vector<Pose>& poses = shape.Poses();
    const std::vector<int> twins = Twins(poses);
    if (twins.empty()) {
        return shape;
    }
    const auto turn = [&](int card) { return atEarlier ? std::min(card, twins[card]) : std::max(card, twins[card]); };
    const auto touch = [&](int a, int b) { return GapBetween(poses[a].Box(), poses[b].Box()).width < kLeastGap / 3; };
    std::vector<int> order(poses.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, turn);

    std::vector<Pose> stacked;
    for (auto card = order.begin(); card != order.end(); ++card) {
        const auto hidesTheJoin = [&](int above) { return twins[above] == above && touch(above, *card); };
        if (twins[*card] != *card && touch(*card, twins[*card]) && std::none_of(card, order.end(), hidesTheJoin)) {
            return {};
        }
        stacked.push_back(poses[*card]);
    }
    return Shape(std::move(stacked));
}

/// Makes a small figure deeper: each uncovered card becomes the top of a pile, whose edges show along its length.
Shape WithPiles(const Shape& figure, int depth, float trail) {
    const std::vector<engine::Box> boxes = figure.Boxes();
    Shape piled;
    for (int card = 0; card < figure.Count(); ++card) {
        const engine::Box& box = boxes[card];
        const bool covered = std::any_of(boxes.begin() + card + 1, boxes.end(),
                                         [&](const engine::Box& above) { return above.Touches(box); });
        const bool pointsOutwards = Dot(box.halfY, box.center + Vec2{0, 1}) > 0;
        piled += Shape({figure.Poses()[card]}).Piled(covered ? 1 : depth, {0, pointsOutwards ? trail : -trail});
    }
    return piled;
}

/// Slides the flanks in from the table's edges until they are close to the figure.
std::optional<Shape> WithFlanks(const Shape& figure, Dice& dice) {
    Shape flank = DrawFlank(dice).Centered();
    const Vec2 room = (kTableArea.Size() - flank.Bounds().Size()) / 2 - Vec2{kSlack, kSlack};
    const float foot = std::max(-room.y, figure.Bounds().min.y - flank.Bounds().min.y);
    const float heights[] = {0, 0, foot, -foot};
    flank = flank.At(room.x, dice.Pick(heights));
    if (room.y < 0 || !StandsClear(flank.Paired(), figure, kLeastGap + kSlack)) {
        return {};
    }
    const float distance = dice.Real(35, 80);
    while (flank.Bounds().min.x > kPitch && StandsClear(flank.At(-kSlideStep, 0).Paired(), figure, distance)) {
        flank = flank.At(-kSlideStep, 0);
    }
    return figure + flank.Paired();
}

/// Most pairs of cards are plainly apart or plainly overlap, however they lean.
bool MayBeClose(Vec2 a, Vec2 b) {
    constexpr float kNearest = kCardSize.x - kLeastOverlap - kSlack;
    constexpr float kFurthest = 285;
    const float squared = Dot(b - a, b - a);
    return squared > kNearest * kNearest && squared < kFurthest * kFurthest;
}

/// Pulls cards that nearly touch together, or pushes them apart. All move at once, which keeps the symmetry.
std::optional<Shape> Settled(const Shape& drawn) {
    std::vector<Pose> poses = drawn.Poses();
    for (int round = 0; round < kSettlingRounds; ++round) {
        const std::vector<engine::Box> boxes = Shape(poses).Boxes();
        bool moved = false;
        for (std::size_t a = 0; a < poses.size(); ++a) {
            for (std::size_t b = a + 1; b < poses.size(); ++b) {
                if (!MayBeClose(boxes[a].center, boxes[b].center)) {
                    continue;
                }
                const Gap gap = GapBetween(boxes[a], boxes[b]);
                const float overlapping = -kLeastOverlap - kSlack;
                const float apart = kLeastGap + kSlack / 2;
                if (gap.width <= overlapping || gap.width >= apart - 0.01f) {
                    continue;
                }
                const float goal = gap.width > (overlapping + apart) / 2 ? apart + 1 : overlapping - 1;
                poses[a].at -= gap.direction * ((goal - gap.width) / 2);
                poses[b].at += gap.direction * ((goal - gap.width) / 2);
                moved = true;
            }
        }
        if (!moved) {
            return Shape(std::move(poses));
        }
        for (std::size_t i = 0; i < poses.size(); ++i) {
            if (Distance(poses[i].at, drawn.Poses()[i].at) > kMostNudge) {
                return {};
            }
        }
    }
    return {};
}

/// Each card's queue is the highest that keeps it under the cards that were laid on it, so the free ones share the
/// top. Queues are even, which leaves room for obstacles between them.
std::vector<CardInfo> ToSlots(const Shape& shape) {
    std::vector<CardInfo> slots;
    for (const Pose& pose : shape.Poses()) {
        // A card turned half round covers the same ground, and its face can be read.
        const float angle = -std::remainder(std::round(pose.lean), 180.f);
        slots.push_back(
            {.m_centerPos = {std::round(pose.at.x), std::round(pose.at.y) + std::floor(kTableArea.Center().y)},
             .m_cardName = std::string(kPlainCard),
             .m_renderQueue = 0,
             .m_angle = angle + 0.f});
    }
    int lowest = 0;
    std::vector<engine::Box> boxes;
    std::ranges::transform(slots, std::back_inserter(boxes), BoxOf);
    for (int below = shape.Count() - 1; below >= 0; --below) {
        for (int above = below + 1; above < shape.Count(); ++above) {
            if (boxes[below].Touches(boxes[above])) {
                slots[below].m_renderQueue = std::min(slots[below].m_renderQueue, slots[above].m_renderQueue - 2);
            }
        }
        lowest = std::min(lowest, slots[below].m_renderQueue);
    }
    for (CardInfo& slot : slots) {
        slot.m_renderQueue += 2 - lowest;
    }
    return InCreationOrder(std::move(slots));
}

}  // namespace

const std::vector<Family>& AllFamilies() {
    static const std::vector<Family> families = [] {
        const std::vector<Family> subjects[] = {BuildingFamilies(), OrnamentFamilies(), AnimalFamilies(),
                                                PlantFamilies(), ThingFamilies()};
        const std::size_t longest = std::ranges::max(subjects, {}, &std::vector<Family>::size).size();
        std::vector<Family> mixed;
        for (std::size_t i = 0; i < longest; ++i) {
            for (const std::vector<Family>& subject : subjects) {
                if (i < subject.size()) {
                    mixed.push_back(subject[i]);
                }
            }
        }
        return mixed;
    }();
    return families;
}

std::optional<std::vector<CardInfo>> Compose(const Family& family, int leastCards, int mostCards, Dice& dice) {
    dice.ThrowRichness();
    std::optional<Shape> shape = family.draw(dice).Centered();
    // The figure itself is the greater part of the level.
    if (shape->Count() > mostCards || shape->Count() * 2 < leastCards || !FitsTable(*shape)) {
        return {};
    }
    shape = StackedEvenly(*shape, dice.Chance());
    if (shape && shape->Count() < leastCards && leastCards >= kLeastCardsForPiles && dice.Chance()) {
        const float trail = dice.Real(14, 30) * (dice.Chance() ? 1 : -1);
        shape = WithPiles(*shape, dice.Int(2, kDeepestPile), trail).Centered();
    }
    for (int flanks = 0; shape && shape->Count() < leastCards && flanks < kMostFlanks; ++flanks) {
        shape = WithFlanks(*shape, dice);
    }
    if (!shape || shape->Count() < leastCards || shape->Count() > mostCards) {
        return {};
    }
    if (!FitsTable(*shape) || IsHuddled(*shape)) {
        return {};
    }
    shape = Settled(*shape);
    if (!shape || !FitsTable(*shape)) {
        return {};
    }
    return ToSlots(shape->Centered());
}

}  // namespace levelgen
