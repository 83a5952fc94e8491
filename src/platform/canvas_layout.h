#pragma once

#include "platform/screen.h"

#include <algorithm>
#include <cmath>

namespace platform {

/// Where the canvas lies in a window: as large as fits, in the middle.
struct CanvasLayout {
    /// Below this many pixels a unit, pictures would shimmer; the canvas is then drawn twice as large and scaled down.
    static constexpr float kSupersampleBelow = 0.7F;

    int canvasWidth = 0;
    int x = 0;  // in the window's pixels
    int y = 0;
    PixelSize shown;
    PixelSize drawn;

    /// With `fixedWidth` 0 the canvas takes the window's shape.
    CanvasLayout(PixelSize window, int fixedWidth) {
        window = {std::max(1, window.width), std::max(1, window.height)};
        canvasWidth = fixedWidth > 0 ? fixedWidth : std::max(1, window.width * kCanvasHeight / window.height);
        const float scale = std::min(static_cast<float>(window.width) / static_cast<float>(canvasWidth),
                                     static_cast<float>(window.height) / kCanvasHeight);
        shown = {Fit(scale * static_cast<float>(canvasWidth), window.width), Fit(scale * kCanvasHeight, window.height)};
        x = (window.width - shown.width) / 2;
        y = (window.height - shown.height) / 2;
        const int factor = scale < kSupersampleBelow ? 2 : 1;
        drawn = {shown.width * factor, shown.height * factor};
    }

    float PixelsPerUnit() const { return static_cast<float>(drawn.height) / kCanvasHeight; }

private:
    /// The canvas's width is a whole number of units, which must not leave a bar one pixel wide.
    static int Fit(float pixels, int available) {
        const int rounded = std::max(1, static_cast<int>(std::lround(pixels)));
        return available - rounded <= 2 ? available : rounded;
    }
};

}  // namespace platform
