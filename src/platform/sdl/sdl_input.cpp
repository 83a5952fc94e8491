/*
 * Translates SDL's events into the game's own. Poll takes events from SDL's queue until one has a
 * meaning for the game, and Translate picks the conversion by type, with pointer positions turned
 * into canvas units by the screen. TouchCount asks SDL directly and does not depend on the queue.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/sdl/sdl_screen.h"

namespace platform {
namespace {

using Type = InputEvent::Type;

// Reports letters and F1 to F12, and nothing for other keys.
std::optional<InputEvent> KeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const auto counted = [&](Key first, SDL_Keycode firstCode) {
        // The offset from the first key carries over, so SDLK_c becomes Key::A + 2. This needs the
        // letters and the function keys to be consecutive in Key, as they are in SDL.
        return InputEvent{.type = Type::KEY_DOWN, .key = static_cast<Key>(static_cast<int>(first) + code - firstCode)};
    };
    // A held key counts as one press.
    if (event.repeat)
        return std::nullopt;
    if (code >= SDLK_a && code <= SDLK_z)
        return counted(Key::A, SDLK_a);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return counted(Key::F1, SDLK_F1);
    return std::nullopt;
}

std::optional<InputEvent> FocusChange(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return InputEvent{Type::FOCUS_GAINED};
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return InputEvent{Type::FOCUS_LOST};
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> SdlInput::Poll() {
    SDL_Event event;
    // Events without a translation are skipped here, so an empty result means that the queue has
    // run dry, not that one event was ignored.
    while (SDL_PollEvent(&event))
        if (const auto translated = Translate(event))
            return translated;
    return std::nullopt;
}

int SdlInput::TouchCount() const {
    int fingers = 0;
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index)
        if (const SDL_TouchID device = SDL_GetTouchDevice(index);
            SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT)
            fingers += SDL_GetNumTouchFingers(device);
    return fingers;
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event) const {
    const auto pointer = [this](Type type, int x, int y) {
        const SDL_FPoint point = m_screen.ToCanvas(x, y);
        return InputEvent{type, point.x, point.y};
    };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return pointer(Type::POINTER_MOVE, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are dropped both on press and on release, so no release arrives without
        // its press.
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return pointer(event.button.state == SDL_PRESSED ? Type::POINTER_DOWN : Type::POINTER_UP, event.button.x,
                       event.button.y);
    case SDL_KEYDOWN:
        return KeyDown(event.key);
    case SDL_WINDOWEVENT:
        return FocusChange(event.window);
    // On mobile systems these stand in for the window's focus, so the game handles both alike.
    case SDL_APP_WILLENTERBACKGROUND:
        return InputEvent{Type::FOCUS_LOST};
    case SDL_APP_DIDENTERFOREGROUND:
        return InputEvent{Type::FOCUS_GAINED};
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return InputEvent{Type::QUIT};
    default:
        return std::nullopt;
    }
}

}  // namespace platform
