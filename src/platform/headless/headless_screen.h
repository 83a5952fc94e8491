/*
 * Lets the game draw without a window: setters store what they are given, and `Present` keeps the
 * frame for a test to inspect or have drawn by `ReadPixels`. The layout is worked out from the
 * size and canvas width at each call, so a new width counts at once.
 */
#pragma once

#include "platform/canvas_layout.h"
#include "platform/screen.h"

#include <map>
#include <memory>

namespace platform {

class SdlOffscreen;

/// A screen that only remembers its textures and the last frame, and draws them when its pixels are asked for.
class HeadlessScreen : public Screen {
public:
    explicit HeadlessScreen(PixelSize size);
    // Only declared here, as `SdlOffscreen` is incomplete in this header and `m_renderer` could
    // not be destroyed.
    ~HeadlessScreen() override;

    const DrawList& lastFrame() const { return m_lastFrame; }
    bool hasCustomCursor() const { return m_hasCustomCursor; }
    CanvasLayout Layout() const { return {m_size, m_canvasWidth}; }

    PixelSize Size() const override { return m_size; }
    void SetCanvasWidth(int width) override { m_canvasWidth = width; }
    float PixelsPerUnit() const override { return Layout().PixelsPerUnit(); }

    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId texture, int x, int y, const Image& region) override;
    void DestroyTexture(TextureId texture) override { m_textures.erase(texture); }

    // Takes a copy, so the caller may clear and refill its list for the next frame.
    void Present(const DrawList& list) override { m_lastFrame = list; }
    Image ReadPixels() override;

    bool IsFullScreen() const override { return m_fullScreen; }
    void SetFullScreen(bool fullScreen) override { m_fullScreen = fullScreen; }

    void SetCursor(const Image& /*picture*/, int /*hotX*/, int /*hotY*/) override { m_hasCustomCursor = true; }
    void SetDefaultCursor() override { m_hasCustomCursor = false; }
    void SetIcon(const Image& /*picture*/) override {}

private:
    PixelSize m_size;
    int m_canvasWidth = 0;
    bool m_fullScreen = false;
    bool m_hasCustomCursor = false;
    // Only counts up, even when textures are destroyed, which keeps ids from being reused.
    TextureId m_lastTexture = kNoTexture;
    std::map<TextureId, Image> m_textures;
    DrawList m_lastFrame;
    std::unique_ptr<SdlOffscreen> m_renderer;
};

}  // namespace platform
