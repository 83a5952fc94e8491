#pragma once

#include <optional>

namespace platform {

// clang-format off
enum class Key {
    NONE,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

struct InputEvent {
    enum class Type { POINTER_MOVE, POINTER_DOWN, POINTER_UP, KEY_DOWN, FOCUS_GAINED, FOCUS_LOST, QUIT };

    Type type = Type::POINTER_MOVE;
    float x = 0;  // pointer events: canvas units from the BOTTOM left; outside the canvas over the letterbox bars
    float y = 0;
    Key key = Key::NONE;
};

/// What the player and the system do to the game. There is one pointer: the mouse with its left button, or the first
/// finger on a touch screen.
class Input {
public:
    virtual ~Input() = default;

    /// The oldest event not yet taken. A press and its release may be waiting together.
    virtual std::optional<InputEvent> Poll() = 0;

    /// Fingers now on the screen; 0 with a mouse.
    virtual int TouchCount() const = 0;
};

}  // namespace platform
