/*
 * Computes easing curves and reads their names. Each curve is stored only in its "in" form, and
 * the other two directions are derived from it. Apart from Linear and Step, an Ease value is the
 * curve's index times three plus the direction, and both functions rely on that: OutQuad is 4, so
 * curve 1 and direction 1.
 */
#include "engine/animation/ease.h"

#include "engine/math.h"

#include <array>
#include <cmath>
#include <string>

namespace engine {
namespace {

float Bounce(float t) {
    // Four arcs, each lower than the last; seen from the end, as all curves here are "in".
    const float x = (1 - t) * 2.75f;
    // Each arc peaks at 1 - floor and meets its neighbour at 0: at x = 2 both sides give 1 - (0.25
    // + 0.75) = 0.
    const auto arc = [x](float middle, float floor) { return 1 - ((x - middle) * (x - middle) + floor); };
    if (x < 1) {
        return arc(0, 0);
    }
    if (x < 2) {
        return arc(1.5f, 0.75f);
    }
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

struct Curve {
    std::string_view name;
    float (*easeIn)(float);
};

/// In the order of `Ease`, which has an "in", an "out" and an "in-out" for each.
constexpr std::array<Curve, 10> kCurves{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"quint", [](float t) { return t * t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"bounce", Bounce},
}};

constexpr std::array<std::string_view, 3> kDirections{"in-", "out-", "in-out-"};

}  // namespace

float Eased(Ease ease, float share) {
    // Makes the ends exact, which the curves alone do not: "expo" would give 2^-10 at 0.
    if (share <= 0 || share >= 1) {
        return share <= 0 ? 0 : 1;
    }
    // Must come before the table lookup, as these two lie past its end. Step holds 0 until the
    // whole time is over.
    if (ease == Ease::Linear || ease == Ease::Step) {
        return ease == Ease::Linear ? share : 0;
    }
    const auto index = static_cast<std::size_t>(ease);
    const auto easeIn = kCurves[index / kDirections.size()].easeIn;
    // With "quad" at 0.25, "in" gives 0.0625, "out" gives 1 - 0.5625 = 0.4375 and "in-out" gives
    // 0.25 / 2 = 0.125.
    switch (index % kDirections.size()) {
    case 0:
        return easeIn(share);
    case 1:
        return 1 - easeIn(1 - share);
    default:
        return share < 0.5f ? easeIn(2 * share) / 2 : 1 - easeIn(2 - 2 * share) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "linear" || name == "step") {
        return name == "linear" ? Ease::Linear : Ease::Step;
    }
    for (std::size_t index = 0; index < kCurves.size() * kDirections.size(); ++index) {
        const std::string_view direction = kDirections[index % kDirections.size()];
        // The whole rest must match, so "in-out-sine" is not taken for "in-": that leaves
        // "out-sine", which is no curve.
        if (name.starts_with(direction) && name.substr(direction.size()) == kCurves[index / kDirections.size()].name) {
            return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}

}  // namespace engine
