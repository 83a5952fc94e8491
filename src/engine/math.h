#pragma once

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// A point, size or scale in canvas units. The game is flat: there is no depth.
struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    /// Turned counterclockwise about the origin.
    Vec2 Rotated(float degrees) const;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Straight (not premultiplied) red, green, blue and alpha, each from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// Gives exactly `to` at 1, and goes on beyond either end.
constexpr float Lerp(float from, float to, float share) {
    return share == 1 ? to : from + (to - from) * share;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float share) {
    return {Lerp(from.x, to.x, share), Lerp(from.y, to.y, share)};
}

constexpr Color Lerp(Color from, Color to, float share) {
    return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share), Lerp(from.a, to.a, share)};
}

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// The smallest rectangle round both.
Rect Union(const Rect& a, const Rect& b);

/// Scale, then turn, then move: takes a node's own coordinates to its parent's, or to the world.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform Of(Vec2 position, float degrees, Vec2 scale = {1, 1});

    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    /// The point that `Apply` takes to `point`. An axis scaled to nothing counts as unscaled.
    Vec2 Unapply(Vec2 point) const;
    /// The smallest upright rectangle round the transformed one.
    Rect Bounds(const Rect& rect) const;
};

/// A rectangle that may be turned and scaled, given by its centre and the vectors to the middles of two sides.
struct Box {
    Vec2 center;
    Vec2 halfX;
    Vec2 halfY;

    static Box Of(const Transform& transform, const Rect& rect);

    /// Edges count as inside. A box without area contains nothing.
    bool Contains(Vec2 point) const;
    /// Boxes that only share an edge touch.
    bool Touches(const Box& other) const;
};

/// A cubic Bezier curve.
struct Bezier {
    Vec2 start;
    Vec2 control1;
    Vec2 control2;
    Vec2 end;

    Vec2 At(float share) const;
};

}  // namespace engine
