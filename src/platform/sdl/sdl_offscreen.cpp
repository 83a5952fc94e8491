/*
 * Draws a list into an image through the same painter as the window, using SDL's offscreen driver
 * and a hidden window. Each Render uploads the textures it needs, paints, reads the result back
 * and drops them again, so nothing carries over between calls.
 */
#include "platform/sdl/sdl_offscreen.h"

#include "platform/sdl/sdl_painter.h"

#include <set>

namespace platform {
namespace {

SdlHandle<SDL_Window> HiddenWindow() {
    SdlHandle<SDL_Window> window(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN));
    if (!window)
        ThrowSdlError("nothing can be drawn");
    return window;
}

}  // namespace

// The order matters: video must run before the window exists, and the painter needs the window.
// Destruction goes the other way.
struct SdlOffscreen::Parts {
    SdlVideo video{SdlVideo::Output::OFFSCREEN};
    SdlHandle<SDL_Window> window = HiddenWindow();
    SdlPainter painter{*window, false};
};

SdlOffscreen::SdlOffscreen() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
    m_parts = std::make_unique<Parts>();
}

SdlOffscreen::~SdlOffscreen() = default;

Image SdlOffscreen::Render(const DrawList& list, const std::map<TextureId, Image>& textures,
                           const CanvasLayout& layout) {
    SdlPainter& painter = m_parts->painter;
    std::set<TextureId> used;
    // Several batches may share a texture, and the set uploads it once; an id without a picture is
    // left out, and the painter skips its batches.
    for (const Batch& batch : list.batches)
        if (textures.contains(batch.texture) && used.insert(batch.texture).second)
            painter.CreateTexture(batch.texture, textures.at(batch.texture));
    painter.Paint(list, layout);
    Image image = painter.Read(layout);
    for (const TextureId texture : used)
        painter.DestroyTexture(texture);
    return image;
}

}  // namespace platform
