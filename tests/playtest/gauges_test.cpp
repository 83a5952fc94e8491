/*
 * Checks the overdraw gauge, which gives the area drawn as a share of the canvas.
 */
#include "harness/bench/gauges.h"

#include <gtest/gtest.h>

namespace {

TEST(Overdraw, CountsOnlyWhatLiesOnTheCanvasAndInsideItsMask) {
    struct Case {
        std::vector<platform::Vertex> triangle;
        std::optional<platform::ClipRect> mask;
        double screens;
    };
    // The canvas has 200 x 100 = 20,000 units. The mask leaves 50 x 50 = 2,500 of them, or 0.125.
    // The triangle cut by the right edge keeps 100 x 75 = 7,500, or 0.375. Winding makes no
    // difference.
    const Case cases[] = {
        {{{0, 0}, {200, 0}, {0, 100}}, {}, 0.5},
        {{{0, 0}, {0, 100}, {200, 0}}, {}, 0.5},
        {{{-500, -500}, {5000, -500}, {-500, 5000}}, {}, 1},
        {{{-500, -500}, {5000, -500}, {-500, 5000}}, {{150, 50, 500, 500}}, 0.125},
        {{{100, 0}, {300, 0}, {100, 100}}, {}, 0.375},
        {{{300, 0}, {400, 0}, {300, 100}}, {}, 0},
    };
    for (const auto& [triangle, mask, screens] : cases) {
        const platform::DrawList list{triangle, {0, 1, 2}, {{.clip = mask, .indexCount = 3}}};
        EXPECT_NEAR(Overdraw(list, {200, 100}), screens, 1e-4);
    }
}

}  // namespace
