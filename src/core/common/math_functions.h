#pragma once

#include "engine/prelude.h"

#include <algorithm>
#include <cstddef>
#include <vector>

/// Numbers, flight paths and shuffling.
namespace CommonFunctions {

constexpr float ClampDown(float value, float downLimit) {
    return value < downLimit ? downLimit : value;
}

constexpr float ClampUp(float value, float upLimit) {
    return value > upLimit ? upLimit : value;
}

/// The lower limit is tested first, so the limits may cross.
template <class Number>
constexpr Number Clamp(Number value, Number downLimit, Number upLimit) {
    return value < downLimit ? downLimit : value > upLimit ? upLimit : value;
}

/// The value at `x` of the line through two points; `y1` when they lie above each other.
float GetLinerInterpolatedValue(float x, float x1, float x2, float y1, float y2);
Vec2 RotateVec2d(Vec2 vec, float radians);
float ConvertDegToRad(float deg);
bool CheckSameCardPoses(Vec2 pos, const std::vector<Vec2>& cardPoses);

/// A path that bends towards one point: the one `1 / centerPointDivider` along the way, pushed aside by a share of the
/// way turned by `curveAngle` degrees.
Bezier BuildFlyCurve(Vec2 startPoint, Vec2 endPoint, float curveAngle, float curveProcentsFromLength,
                     float centerPointDivider = 2);
/// Bends towards a point `offset` units left of the middle, or right of it when `offsetDir` is negative.
Bezier CalcBezierPath(Vec2 startPoint, Vec2 endPoint, int offset, int offsetDir);
/// Bends to the left for either sign of `offset`.
Bezier CalcLocalBezierPath(Vec2 startPoint, Vec2 endPoint, int offset);

/// The indices below `count` in random order, by `count` draws from `Globals.gRand`.
std::vector<std::size_t> ShuffledIndices(std::size_t count);

template <class T>
std::vector<T> ShuffleList(const std::vector<T>& inputList) {
    std::vector<T> shuffled;
    for (const std::size_t index : ShuffledIndices(inputList.size())) {
        shuffled.push_back(inputList[index]);
    }
    return shuffled;
}

/// That many of the list, or all of a shorter one, in random order.
template <class T>
std::vector<T> PickRandom(const std::vector<T>& list, int count) {
    std::vector<T> picked = ShuffleList(list);
    picked.resize(std::min(picked.size(), static_cast<std::size_t>(count)));
    return picked;
}

}  // namespace CommonFunctions
