#pragma once

#include "engine/math.h"

namespace levelgen {

/// Two cards stand this far apart, which is as high as the dwarf's shake lifts them...
inline constexpr float kLeastGap = 25;
/// ...or overlap by at least this much.
inline constexpr float kLeastOverlap = 8;

struct Gap {
    float width = 0;         // below zero: how deep the boxes overlap
    engine::Vec2 direction;  // in which the second box would move to widen it
};

/// Measured square to the side that parts them best, so it is never more than their true distance.
Gap GapBetween(const engine::Box& a, const engine::Box& b);

}  // namespace levelgen
