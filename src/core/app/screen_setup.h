#pragma once

#include "engine/math.h"

/// Fits the screen values of `Globals` to the device. The canvas is always 1080 high; its width follows the screen.
namespace ScreenSetup {

void InitScreenSize();

/// The shape, width by height, from which a screen counts as wide.
constexpr float GetWideScreenCoeff() {
    return 1.6f;
}

/// Takes the screen's pixel size as the game's size.
void SetCurrentGameSize();
/// Shrinks the game's size to the design's shape, and sets `Globals.gLowResScale`, when the design doesn't fit it.
void RecalcLowResScale();
/// True unless the screen is close to 4:3.
bool IsNeedPortraitModeAndroid();
/// The largest 4:3 viewport in the middle of the screen, in shares of the screen.
engine::Rect SetCameraAspect();
/// A browser reports its mode once as the page opens, so the first call changes nothing.
void SetFullScreenWEBGL(bool isFullScreen);

}  // namespace ScreenSetup
