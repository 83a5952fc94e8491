#pragma once

#include "platform/input.h"

#include <SDL_events.h>

namespace platform {

class SdlScreen;

/// SDL's events. SDL reports the first finger as the mouse, and SIGINT and SIGTERM as a request to quit.
class SdlInput : public Input {
public:
    explicit SdlInput(const SdlScreen& screen) : m_screen(screen) {}

    std::optional<InputEvent> Poll() override;
    int TouchCount() const override;

private:
    std::optional<InputEvent> Translate(const SDL_Event& event) const;

    const SdlScreen& m_screen;
};

}  // namespace platform
