/*
 * Measures the gap between two turned boxes by trying the side directions of both and keeping the
 * widest result.
 */
#include "rules/spacing.h"

#include <initializer_list>
#include <limits>

namespace levelgen {

Gap GapBetween(const engine::Box& a, const engine::Box& b) {
    Gap widest{.width = std::numeric_limits<float>::lowest()};
    for (const engine::Vec2 side : {a.halfX, a.halfY, b.halfX, b.halfY}) {
        const engine::Vec2 axis = side / side.Length();
        const auto along = [axis](engine::Vec2 v) { return std::abs(Dot(v, axis)); };
        const float distance = Dot(b.center - a.center, axis);
        // Upright boxes of 140 by 200 with centres 165 apart in x give 165 - 70 - 70 = 25 along x
        // and -200 along y, so 25 wins.
        const float width = std::abs(distance) - along(a.halfX) - along(a.halfY) - along(b.halfX) - along(b.halfY);
        if (width > widest.width) {
            widest = {width, distance < 0 ? -axis : axis};
        }
    }
    return widest;
}

}  // namespace levelgen
