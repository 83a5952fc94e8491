/*
 * Works out the game's size, scales and viewport from the device's screen and leaves most results
 * in `Globals`. `RecalcLowResScale` corrects the width and height already stored there, so the
 * size has to be set first, as `SetCurrentGameSize` does.
 */
#include "core/app/screen_setup.h"

#include "core/globals.h"
#include "platform/device.h"
#include "platform/screen.h"

#include <algorithm>
#include <utility>

namespace ScreenSetup {
namespace {

float Ratio(int a, int b) {
    // Whole-number division would turn 4:3 into 1.
    return static_cast<float>(a) / static_cast<float>(b);
}

}  // namespace

void InitScreenSize() {
    Globals.gGameWidth = static_cast<int>(Screen::Size().x);
    // Only screens narrower than 1.6 get a scale here; on wider ones the value stays as it was.
    if (Ratio(Globals.gGameWidth, Globals.gGameHeight) < GetWideScreenCoeff()) {
        Globals.gNoneWideScaleCoeff = Ratio(Globals.gGameWidth, Globals.gDefaultGameWidth);
    }
    Globals.gCameraSize = Globals.gGameHeight / 2;
    engine::Log(Format("Screen.SetResolution = {0} {1}", Globals.gGameWidth, Globals.gGameHeight));
}

void SetCurrentGameSize() {
    const platform::PixelSize size = engine::Device().screen.Size();
    Globals.gGameWidth = size.width;
    Globals.gGameHeight = size.height;
}

void RecalcLowResScale() {
    // The larger ratio decides, so that the design fits both ways. A design of 1000 by 500 on a
    // game of 500 by 400 gives 2 and 1.25, so the size becomes 500 by 250 and the scale 0.5.
    const float excess = std::max(Ratio(Globals.gDefaultGameWidth, Globals.gGameWidth),
                                  Ratio(Globals.gDefaultGameHeight, Globals.gGameHeight));
    if (excess > 1) {
        Globals.gGameWidth = static_cast<int>(static_cast<float>(Globals.gDefaultGameWidth) / excess);
        Globals.gGameHeight = static_cast<int>(static_cast<float>(Globals.gDefaultGameHeight) / excess);
        Globals.gLowResScale = 1 / excess;
    }
}

bool IsNeedPortraitModeAndroid() {
    const platform::PixelSize size = engine::Device().screen.Size();
    // Longer side over shorter, so turning the device makes no difference. A 4:3 screen gives 1.33
    // and lies within the limits; 16:9 gives 1.78 and does not.
    const float shape = Ratio(std::max(size.width, size.height), std::min(size.width, size.height));
    return shape < 1.2333333f || shape > 1.4333334f;
}

engine::Rect SetCameraAspect() {
    const platform::PixelSize size = engine::Device().screen.Size();
    const float current = Ratio(size.width, size.height), wanted = Ratio(4, 3);
    engine::Log(Format("currentAspectRatio = {0}, wantedAspectRatio = {1}", current, wanted));
    // On a 16:9 screen the shares are 0.75 and 1, so the viewport runs from (0.125, 0) to (0.875,
    // 1).
    const Vec2 share{std::min(wanted / current, 1.0f), std::min(current / wanted, 1.0f)};
    const Vec2 corner = (Vec2{1, 1} - share) / 2;
    return {corner, corner + share};
}

void SetFullScreenWEBGL(bool isFullScreen) {
    if (!std::exchange(Globals.gNeedSkipFirstFullScreenWeb, false)) {
        engine::Device().screen.SetFullScreen(isFullScreen);
    }
}

}  // namespace ScreenSetup
