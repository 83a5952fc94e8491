/*
 * Builds figures out of card poses kept in laying order, where a later card lies on an earlier
 * one. Strokes such as Line, Arc and Curve make poses from card indices, and the Shape methods
 * then move, turn, mirror, multiply or reorder copies of them, so that calls chain. The order of
 * calls matters, since turning is about the origin: a figure moved first swings round it. Leans
 * grow clockwise while engine rotations run the other way, hence the minus signs.
 */
#include "shapes/shape.h"

#include "table/cards/level_layout.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

template <class Change>
Shape Changed(const Shape& shape, Change change) {
    std::vector<Pose> poses = shape.Poses();
    std::ranges::for_each(poses, change);
    return Shape(std::move(poses));
}

/// `count` cards, each made from its index.
template <class Make>
Shape Stroke(int count, Make make) {
    std::vector<Pose> poses;
    for (int i = 0; i < count; ++i) {
        poses.push_back(make(static_cast<float>(i)));
    }
    return Shape(std::move(poses));
}

/// How far along a stroke of `count` cards that one is; a lone card is in the middle.
float Share(float index, int count) {
    return count > 1 ? index / static_cast<float>(count - 1) : 0.5f;
}

// Takes x before y, so that 0 is straight up and bearings grow clockwise: {1, 0} gives 90.
float BearingOf(Vec2 direction) {
    return engine::Degrees(std::atan2(direction.x, direction.y));
}

}  // namespace

engine::Box Pose::Box() const {
    return CardBox(at, -lean);
}

std::vector<engine::Box> Shape::Boxes() const {
    std::vector<engine::Box> boxes(m_poses.size());
    std::ranges::transform(m_poses, boxes.begin(), &Pose::Box);
    return boxes;
}

engine::Rect Shape::Bounds() const {
    // Starts inside out, so that the first card sets all four sides; an empty shape gives this
    // inverted rectangle back.
    engine::Rect bounds{{1e6f, 1e6f}, {-1e6f, -1e6f}};
    for (const Pose& pose : m_poses) {
        const engine::Rect card = engine::Transform::Of(pose.at, -pose.lean).Bounds({-kCardSize / 2, kCardSize / 2});
        bounds.min = {std::min(bounds.min.x, card.min.x), std::min(bounds.min.y, card.min.y)};
        bounds.max = {std::max(bounds.max.x, card.max.x), std::max(bounds.max.y, card.max.y)};
    }
    return bounds;
}

Shape Shape::operator+(const Shape& above) const {
    return Shape(*this) += above;
}

Shape& Shape::operator+=(const Shape& above) {
    m_poses.insert(m_poses.end(), above.m_poses.begin(), above.m_poses.end());
    return *this;
}

Shape Shape::At(float x, float y) const {
    return Changed(*this, [&](Pose& pose) { pose.at += {x, y}; });
}

Shape Shape::Centered() const {
    const Vec2 center = Bounds().Center();
    return At(-center.x, -center.y);
}

Shape Shape::Turned(float degrees) const {
    return Changed(*this, [&](Pose& pose) { pose = {pose.at.Rotated(-degrees), pose.lean + degrees}; });
}

Shape Shape::Mirrored() const {
    return Changed(*this, [](Pose& pose) { pose = {{-pose.at.x, pose.at.y}, -pose.lean}; });
}

Shape Shape::UpsideDown(bool really) const {
    // Leaves x alone and negates y: {100, 50} leaning 20 is mirrored to {-100, 50} at -20, then
    // turned to {100, -50} at 160.
    return really ? Mirrored().Turned(180) : *this;
}

Shape Shape::Paired() const {
    std::vector<Pose> poses;
    for (const Pose& pose : m_poses) {
        // A card is its own image only if it is near the axis and within a degree of a quarter
        // turn, so one leaning 35 at the origin still gets a partner, while one at 90 does not.
        if (std::abs(pose.at.x) > 1 || std::abs(std::remainder(pose.lean, 90.f)) > 1) {
            // The image goes in first, so it lies below its original where they overlap.
            poses.push_back({{-pose.at.x, pose.at.y}, -pose.lean});
        }
        poses.push_back(pose);
    }
    return Shape(std::move(poses));
}

Shape Shape::Around(int count) const {
    Shape all;
    for (const Pose& pose : m_poses) {
        all += Stroke(count, [&](float i) { return Shape({pose}).Turned(360 * i / count).Poses()[0]; });
    }
    return all;
}

Shape Shape::Piled(int depth, Vec2 trail) const {
    Shape all;
    // Lays the deepest layer of all piles first and the unmoved cards last. Depth 3 with a trail
    // of {0, 45} puts upright cards 90, 45 and 0 above their place.
    for (int below = depth - 1; below >= 0; --below) {
        all += Changed(*this, [&](Pose& pose) { pose.at += (trail * below).Rotated(-pose.lean); });
    }
    return all;
}

Shape Shape::Reversed(bool really) const {
    return really ? Shape({m_poses.rbegin(), m_poses.rend()}) : *this;
}

Shape Shape::EndsOnTop(bool really) const {
    std::vector<Pose> inwards;
    // Takes cards from both ends towards the middle: five give 0, 4, 1, 3, 2, and reversed 2, 3,
    // 1, 4, 0.
    for (int left = 0, right = Count() - 1; left <= right; ++left, --right) {
        inwards.push_back(m_poses[left]);
        if (left != right) {
            inwards.push_back(m_poses[right]);
        }
    }
    return Shape(std::move(inwards)).Reversed(really);
}

Shape Shape::Woven() const {
    std::vector<Pose> poses;
    // Odd indices go down before even ones: five cards are laid 1, 3, 0, 2, 4.
    for (const int first : {1, 0}) {
        for (int i = first; i < Count(); i += 2) {
            poses.push_back(m_poses[i]);
        }
    }
    return Shape(std::move(poses));
}

Shape One(float x, float y, float lean) {
    return Shape({{{x, y}, lean}});
}

Shape Line(int count, Vec2 step, float lean, float leanStep) {
    return Stroke(count, [&](float i) { return Pose{step * i, lean + leanStep * i}; });
}

Shape Row(int count, float pitch) {
    return Line(count, {pitch, 0}).At(-pitch * (count - 1) / 2, 0);
}

Shape Pillar(int count, float drop) {
    return Line(count, {0, -drop}).At(0, drop * (count - 1) / 2);
}

Shape Tiles(const std::vector<int>& counts, float drop, float pitch) {
    Shape tiles;
    float y = drop * (counts.size() - 1) / 2;
    for (const int count : counts) {
        tiles += Row(count, pitch).At(0, y);
        y -= drop;
    }
    return tiles;
}

Shape Peak(int first, int last, float drop, float pitch) {
    std::vector<int> counts{first};
    while (counts.back() != last) {
        counts.push_back(counts.back() + (last > first ? 1 : -1));
    }
    return Tiles(counts, drop, pitch);
}

Shape Arc(int count, float radius, float from, float to, float twist) {
    return Stroke(count, [&](float i) {
        const float bearing = engine::Lerp(from, to, Share(i, count));
        return Pose{Vec2{0, radius}.Rotated(-bearing), bearing + twist};
    });
}

Shape Fan(int count, float step, float radius) {
    const float half = step * (count - 1) / 2;
    // Brings the middle card to the origin. With a negative radius the circle's centre is above
    // the cards, and they point towards it.
    return Arc(count, radius, -half, half).At(0, -radius);
}

Shape Ring(int count, Vec2 radii, float phase, float twist) {
    return Stroke(count, [&](float i) {
        // Dividing by `count`, not `count - 1`, keeps the last card off the first.
        const Vec2 unit = Vec2{0, 1}.Rotated(-phase - 360 * i / count);
        // Swapping the radii gives the oval's normal, so cards stand square to its edge.
        return Pose{{unit.x * radii.x, unit.y * radii.y}, BearingOf({unit.x * radii.y, unit.y * radii.x}) + twist};
    });
}

// Equal steps of `t` are not equal distances, so the curve is first measured as 48 chords, and
// each card's share of the total length is then turned back into a `t`.
Shape Curve(int count, Vec2 from, Vec2 bend, Vec2 to, float twist) {
    constexpr int kSteps = 48;
    const auto point = [&](float t) { return Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t); };
    std::vector<float> lengths{0};
    for (int i = 1; i <= kSteps; ++i) {
        lengths.push_back(lengths.back() + Distance(point((i - 1.f) / kSteps), point(1.f * i / kSteps)));
    }
    return Stroke(count, [&](float i) {
        const float wanted = lengths.back() * Share(i, count);
        // Leaving out the first and last entries keeps both `after` and its predecessor valid. A
        // length halfway between entries 10 and 11 gives t = 10.5 / 48.
        const auto after = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, wanted);
        const float t = (after - lengths.begin() - (*after - wanted) / (*after - *(after - 1))) / kSteps;
        return Pose{point(t), BearingOf(Lerp(bend, to, t) - Lerp(from, bend, t)) + twist};
    });
}

Shape Pattern(std::initializer_list<std::string_view> rows, float drop, float pitch) {
    Shape half;
    // Low digits are laid first across all rows; other characters only take up room.
    for (char layer = '0'; layer <= '9'; ++layer) {
        float y = drop * (rows.size() - 1) / 2;
        for (const std::string_view row : rows) {
            for (std::size_t x = row.find(layer); x != row.npos; x = row.find(layer, x + 1)) {
                // Column 0 is on the axis, so Paired leaves it single; column 3 at a pitch of 166
                // goes to 249 and, mirrored, to -249.
                half += One(x * pitch / 2, y);
            }
            y -= drop;
        }
    }
    return half.Paired();
}

}  // namespace levelgen
