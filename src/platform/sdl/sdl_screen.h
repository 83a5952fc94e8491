#pragma once

#include "platform/screen.h"
#include "platform/sdl/sdl_painter.h"

#include <optional>

namespace platform {

/// The game's window.
class SdlScreen : public Screen {
public:
    /// With a size, a resizable window that never goes full screen; without, the whole display.
    explicit SdlScreen(std::optional<PixelSize> window);

    /// From a position in the window, as events give it, to canvas units from the bottom left.
    SDL_FPoint ToCanvas(int x, int y) const;

    PixelSize Size() const override { return m_painter.OutputSize(); }
    void SetCanvasWidth(int width) override { m_canvasWidth = width; }
    float PixelsPerUnit() const override { return Layout().PixelsPerUnit(); }

    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId texture, int x, int y, const Image& region) override;
    void DestroyTexture(TextureId texture) override { m_painter.DestroyTexture(texture); }

    void Present(const DrawList& list) override;
    Image ReadPixels() override { return m_painter.Read(Layout()); }

    bool IsFullScreen() const override { return m_fullScreen; }
    void SetFullScreen(bool fullScreen) override;

    void SetCursor(const Image& picture, int hotX, int hotY) override;
    void SetDefaultCursor() override;
    void SetIcon(const Image& picture) override;

private:
    CanvasLayout Layout() const { return {Size(), m_canvasWidth}; }

    SdlVideo m_video{SdlVideo::Output::DISPLAY};
    SdlHandle<SDL_Window> m_window;
    SdlPainter m_painter;
    SdlHandle<SDL_Cursor> m_cursor;
    bool m_staysWindowed;
    bool m_fullScreen;
    int m_canvasWidth = 0;
    TextureId m_lastTexture = kNoTexture;
};

}  // namespace platform
