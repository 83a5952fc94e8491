#pragma once

#include "platform/draw_list.h"
#include "platform/image.h"

#include <string_view>

namespace platform {

/// The canvas is always this many units high; its width follows the screen's shape.
inline constexpr int kCanvasHeight = 1080;

struct PixelSize {
    int width = 0;
    int height = 0;

    /// Reads "1280x720"; throws `std::invalid_argument` for anything else.
    static PixelSize Parse(std::string_view text);
};

/// The window or display, with its textures and its mouse cursor.
///
/// The canvas is fixed once; when the window changes shape afterwards, the canvas is letterboxed in it.
class Screen {
public:
    virtual ~Screen() = default;

    virtual PixelSize Size() const = 0;

    /// Fixes the canvas at `width` x `kCanvasHeight` units. Until then it has the screen's shape.
    virtual void SetCanvasWidth(int width) = 0;

    /// How many pixels one canvas unit is drawn with, which is the size to rasterise glyphs and pick pictures for.
    /// A small window is drawn larger and scaled down, so this is not always the window's height / 1080.
    virtual float PixelsPerUnit() const = 0;

    /// Textures are sampled bilinearly. Gives `kNoTexture` when the device refuses.
    virtual TextureId CreateTexture(const Image& image) = 0;
    /// Replaces the part of a texture whose top left corner is (x, y).
    virtual void UpdateTexture(TextureId texture, int x, int y, const Image& region) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    virtual void Present(const DrawList& list) = 0;
    /// The canvas as it was last presented.
    virtual Image ReadPixels() = 0;

    virtual bool IsFullScreen() const = 0;
    /// Cheap when nothing changes. A game started in a window of a given size keeps that window.
    virtual void SetFullScreen(bool fullScreen) = 0;

    /// The hot spot is in the picture's pixels from its top left.
    virtual void SetCursor(const Image& picture, int hotX, int hotY) = 0;
    virtual void SetDefaultCursor() = 0;
    virtual void SetIcon(const Image& picture) = 0;
};

}  // namespace platform
