/*
 * Geometry for placing and hit-testing nodes. A transform is two axis vectors and an origin, and a
 * box is a centre with two half-side vectors, so turning and scaling carry straight over to boxes.
 * The tests then need just dot and cross products of those vectors.
 */
#include "engine/math.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <array>

namespace engine {
namespace {

constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// How far the box reaches from its centre along `axis`, times the axis's length.
float Reach(const Box& box, Vec2 axis) {
    return std::abs(Dot(box.halfX, axis)) + std::abs(Dot(box.halfY, axis));
}

}  // namespace

Vec2 Vec2::Rotated(float degrees) const {
    return Transform::Of({}, degrees).ApplyToVector(*this);
}

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Vec2 Transform::Unapply(Vec2 point) const {
    const Vec2 offset = point - origin;
    // The constructor fills columns, so each axis becomes one column, as in `ApplyToVector`.
    const glm::mat2 axes(xAxis.x, xAxis.y, yAxis.x, yAxis.y);
    // Axes that are parallel or nearly zero have no usable inverse; the plain offset is returned
    // instead.
    if (std::abs(glm::determinant(axes)) < 1e-12f) {
        return offset;
    }
    const glm::vec2 local = glm::inverse(axes) * glm::vec2(offset.x, offset.y);
    return {local.x, local.y};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Box box = Box::Of(*this, rect);
    const Vec2 reach{Reach(box, {1, 0}), Reach(box, {0, 1})};
    return {box.center - reach, box.center + reach};
}

Box Box::Of(const Transform& transform, const Rect& rect) {
    const Vec2 half = rect.Size() / 2;
    return {transform.Apply(rect.Center()), transform.xAxis * half.x, transform.yAxis * half.y};
}

bool Box::Contains(Vec2 point) const {
    const float area = std::abs(Cross(halfX, halfY));
    const Vec2 offset = point - center;
    // With the offset written as a * halfX + b * halfY, the cross products are a and b times the
    // area, so both must lie within -1 to 1.
    return area > 0 && std::abs(Cross(offset, halfY)) <= area && std::abs(Cross(halfX, offset)) <= area;
}

bool Box::Touches(const Box& other) const {
    const Vec2 offset = other.center - center;
    // Boxes are apart if a gap shows along the normal of some side. The normals needn't have unit
    // length, since both sides of the comparison grow with it.
    for (const Vec2 side : std::array{halfY, halfX, other.halfY, other.halfX}) {
        const Vec2 across{-side.y, side.x};
        if (std::abs(Dot(offset, across)) > Reach(*this, across) + Reach(other, across)) {
            return false;
        }
    }
    return Cross(halfX, halfY) != 0 && Cross(other.halfX, other.halfY) != 0;
}

Vec2 Bezier::At(float share) const {
    // Repeated interpolation between neighbouring points; both halves share this middle one.
    const Vec2 middle = Lerp(control1, control2, share);
    return Lerp(Lerp(Lerp(start, control1, share), middle, share), Lerp(middle, Lerp(control2, end, share), share),
                share);
}

}  // namespace engine
