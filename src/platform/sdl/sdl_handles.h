#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

/// Owns one of SDL's objects.
template <typename T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps SDL's video running.
class SdlVideo {
public:
    enum class Output { DISPLAY, OFFSCREEN };

    /// Throws `std::runtime_error` when there is no such output.
    explicit SdlVideo(Output output) {
        // Left to itself, SDL ends up with a driver that shows nothing, and the game would run unseen.
        if (output == Output::DISPLAY)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
        else
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            ThrowSdlError("there is no display to play on");
    }
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace platform
