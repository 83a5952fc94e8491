/*
 * Opens the game's SDL window and passes drawing on to the painter that fills it. A frame takes
 * one layout, made from the current output size and the canvas width, and is both painted and
 * shown with it. Pointer positions go the opposite way through the same kind of layout. Texture
 * ids are counted here, while the textures themselves live in the painter.
 */
#include "platform/sdl/sdl_screen.h"

#include "platform/sdl/sdl_surface.h"

namespace platform {
namespace {

constexpr PixelSize kSmallestWindow = {320, 180};

SdlHandle<SDL_Window> OpenWindow(std::optional<PixelSize> size) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!size) {
        // The window has the display's size from the start, as the canvas is fixed before a window manager answers.
        SDL_Rect display{0, 0, 1920, 1080};
        // The size set above stays in force when SDL cannot tell the display's bounds.
        SDL_GetDisplayBounds(0, &display);
        size = {display.w, display.h};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SdlHandle<SDL_Window> window(
        SDL_CreateWindow("Mirevale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->width, size->height, flags));
    if (!window)
        ThrowSdlError("the window cannot be opened");
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.width, kSmallestWindow.height);
    return window;
}

}  // namespace

// Members are built in the order of their declaration: video first, then the window, then the
// painter that needs it.
SdlScreen::SdlScreen(std::optional<PixelSize> window)
    : m_window(OpenWindow(window)), m_painter(*m_window, true), m_staysWindowed(window), m_fullScreen(!window) {}

// Events count in window points and the layout in output pixels. If 1000 points span 2000 pixels,
// x = 250 is pixel 500; on a picture that starts at pixel 100 and is 1800 wide, its share is 400 /
// 1800.
SDL_FPoint SdlScreen::ToCanvas(int x, int y) const {
    int widthInPoints = 1;
    SDL_GetWindowSize(m_window.get(), &widthInPoints, nullptr);
    const float pixelsPerPoint = static_cast<float>(Size().width) / static_cast<float>(widthInPoints);
    const CanvasLayout layout = Layout();
    const auto share = [&](int point, int start, int length) {
        return (static_cast<float>(point) * pixelsPerPoint - static_cast<float>(start)) / static_cast<float>(length);
    };
    // The window counts y from the top and the canvas from the bottom. Over a bar the share leaves
    // 0 to 1, and the result lies outside the canvas.
    return {share(x, layout.x, layout.shown.width) * static_cast<float>(layout.canvasWidth),
            (1 - share(y, layout.y, layout.shown.height)) * kCanvasHeight};
}

TextureId SdlScreen::CreateTexture(const Image& image) {
    // A refused texture uses up its id too, so no id is given out twice.
    return m_painter.CreateTexture(++m_lastTexture, image) ? m_lastTexture : kNoTexture;
}

void SdlScreen::UpdateTexture(TextureId texture, int x, int y, const Image& region) {
    m_painter.UpdateTexture(texture, x, y, region);
}

void SdlScreen::Present(const DrawList& list) {
    const CanvasLayout layout = Layout();
    m_painter.Paint(list, layout);
    m_painter.Show(layout);
}

void SdlScreen::SetFullScreen(bool fullScreen) {
    if (m_staysWindowed || fullScreen == m_fullScreen)
        return;
    m_fullScreen = fullScreen;
    SDL_SetWindowFullscreen(m_window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlScreen::SetCursor(const Image& picture, int hotX, int hotY) {
    const auto surface = ToSurface(picture);
    SdlHandle<SDL_Cursor> cursor(surface ? SDL_CreateColorCursor(surface.get(), hotX, hotY) : nullptr);
    if (!cursor)
        return;
    // The new cursor is in use before the assignment frees the old one; the other way round, SDL
    // would fall back to its default in between.
    SDL_SetCursor(cursor.get());
    m_cursor = std::move(cursor);
}

void SdlScreen::SetDefaultCursor() {
    m_cursor.reset();  // SDL shows its default again when the cursor in use is freed
}

void SdlScreen::SetIcon(const Image& picture) {
    SDL_SetWindowIcon(m_window.get(), ToSurface(picture).get());
}

}  // namespace platform
