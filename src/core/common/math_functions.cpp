/*
 * Works out line values, flight curves and random orders. Each curve is a cubic Bezier whose two
 * inner points coincide, so one control point sets the whole bend. Shuffling draws indices from
 * the shared generator, and the list templates in the header copy members by them.
 */
#include "core/common/math_functions.h"

#include "core/globals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>

namespace CommonFunctions {

float GetLinerInterpolatedValue(float x, float x1, float x2, float y1, float y2) {
    // Slope 0 avoids a division by zero. The line isn't cut off at its ends: through (0, 10) and
    // (10, 20), x = 15 gives 25.
    const float slope = x1 == x2 ? 0 : (y2 - y1) / (x2 - x1);
    return slope * x + (y1 - slope * x1);
}

Vec2 RotateVec2d(Vec2 vec, float radians) {
    const double x = vec.x, y = vec.y, angle = radians;
    return {static_cast<float>(x * std::cos(angle) - y * std::sin(angle)),
            static_cast<float>(x * std::sin(angle) + y * std::cos(angle))};
}

float ConvertDegToRad(float deg) {
    return static_cast<float>(static_cast<double>(deg) * std::numbers::pi / 180);
}

bool CheckSameCardPoses(Vec2 pos, const std::vector<Vec2>& cardPoses) {
    return std::ranges::find(cardPoses, pos) != cardPoses.end();
}

Bezier BuildFlyCurve(Vec2 startPoint, Vec2 endPoint, float curveAngle, float curveProcentsFromLength,
                     float centerPointDivider) {
    const Vec2 way = endPoint - startPoint;
    const Vec2 aside = RotateVec2d(way, ConvertDegToRad(curveAngle)) * curveProcentsFromLength;
    // `centerPointDivider` must not be 0. A divider of 2 starts from the middle, and 4 from a
    // quarter of the way.
    const Vec2 control = startPoint + way / centerPointDivider + aside;
    return {startPoint, control, control, endPoint};
}

Bezier CalcBezierPath(Vec2 startPoint, Vec2 endPoint, int offset, int offsetDir) {
    const Vec2 way = endPoint - startPoint;
    // The way turned by 90 degrees and cut to length 1: (10, 0) gives (0, 1). Equal ends have no
    // direction, so the curve stays on one point.
    const Vec2 left = way.Length() > 0 ? Vec2{-way.y, way.x} / way.Length() : Vec2{};
    const Vec2 control = startPoint + way / 2 + left * static_cast<float>(offsetDir < 0 ? -offset : offset);
    return {startPoint, control, control, endPoint};
}

Bezier CalcLocalBezierPath(Vec2 startPoint, Vec2 endPoint, int offset) {
    return CalcBezierPath(startPoint, endPoint, std::abs(offset), 1);
}

std::vector<std::size_t> ShuffledIndices(std::size_t count) {
    std::vector<std::size_t> left(count);
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::size_t> drawn;
    while (!left.empty()) {
        // A draw is a position among the indices left, not an index itself: from 0, 1, 2 the draws
        // 1, 1, 0 give 1, 2, 0.
        const auto pick = left.begin() + Globals.gRand.Next(static_cast<int>(left.size()));
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

}  // namespace CommonFunctions
