#pragma once

#include "engine/math.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace levelgen {

using engine::Vec2;

/// Where a card lies. y is up, and the lean is in degrees, clockwise.
struct Pose {
    Vec2 at;
    float lean = 0;

    engine::Box Box() const;
};

/// Cards in the order in which they are laid down, the last on top. Figures are put together from the strokes below:
///
///     Fan(5, 15, 300).Turned(20).At(350, 0).Paired() + One(0, 0)
///
/// The table has room for the centres of upright cards within 590 to either side and 242 up and down.
class Shape {
public:
    Shape() = default;
    explicit Shape(std::vector<Pose> poses) : m_poses(std::move(poses)) {}

    const std::vector<Pose>& Poses() const { return m_poses; }
    int Count() const { return static_cast<int>(m_poses.size()); }
    std::vector<engine::Box> Boxes() const;
    /// Round the cards' edges.
    engine::Rect Bounds() const;

    /// `above` is laid on this.
    Shape operator+(const Shape& above) const;
    Shape& operator+=(const Shape& above);

    Shape At(float x, float y) const;
    /// With the middle of its bounds at the origin.
    Shape Centered() const;
    /// Clockwise about the origin.
    Shape Turned(float degrees) const;
    Shape Mirrored() const;
    Shape UpsideDown(bool really = true) const;

    /// With its mirror image. A card on the axis is its own.
    Shape Paired() const;
    /// `count` copies about the origin, layer by layer.
    Shape Around(int count) const;
    /// Each card becomes the top of a pile of `depth`, which trails by `trail` a card along the card's own axes.
    Shape Piled(int depth, Vec2 trail) const;

    /// What was on top is at the bottom.
    Shape Reversed(bool really = true) const;
    /// Laid from the middle outwards, so that both ends are free; or from the ends inwards.
    Shape EndsOnTop(bool really = true) const;
    Shape MiddleOnTop() const { return EndsOnTop(false); }
    /// Every other card lies on its two neighbours.
    Shape Woven() const;

private:
    std::vector<Pose> m_poses;
};

/// The least distance between the centres of upright cards that lie side by side.
inline constexpr float kPitch = 166;

Shape One(float x, float y, float lean = 0);
/// From the origin on, each card a step further and `leanStep` more aslant.
Shape Line(int count, Vec2 step, float lean = 0, float leanStep = 0);
Shape Row(int count, float pitch = kPitch);
/// Centred, and laid downwards.
Shape Pillar(int count, float drop);
/// Centred rows of so many cards, laid downwards like roof tiles.
Shape Tiles(const std::vector<int>& counts, float drop, float pitch = kPitch);
/// Rows of `first` to `last` cards.
Shape Peak(int first, int last, float drop, float pitch = kPitch);
/// Cards pointing away from the origin, from one bearing to another. `twist` turns each on the spot.
Shape Arc(int count, float radius, float from, float to, float twist = 0);
/// A hand of cards `step` degrees apart, with its middle at the origin.
Shape Fan(int count, float step, float radius);
/// Cards pointing away from the middle of an oval, the first at the bearing `phase`.
Shape Ring(int count, Vec2 radii, float phase = 0, float twist = 0);
/// Cards at even distances along a curve that bends towards `bend`, lengthwise unless twisted.
Shape Curve(int count, Vec2 from, Vec2 bend, Vec2 to, float twist = 0);
/// The right half of a symmetric pattern of upright cards, from the axis on. A digit is a card on that layer; a step
/// to the right is half a pitch.
Shape Pattern(std::initializer_list<std::string_view> rows, float drop, float pitch = kPitch);

}  // namespace levelgen
