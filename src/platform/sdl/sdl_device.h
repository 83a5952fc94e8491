#pragma once

#include "platform/device.h"
#include "platform/screen.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// The real device: a window, sound, and the player's data folder.
class SdlDevice {
public:
    struct Options {
        std::optional<PixelSize> window;  // full screen without
        std::string dataFolder;           // the player's own when empty
    };

    /// Throws `std::runtime_error`, with one line for the player, when the game cannot run.
    explicit SdlDevice(const Options& options);
    ~SdlDevice();

    Device& device();

    /// Waits until the next frame is due, and gives the seconds since the last one. With focus that is 60 frames a
    /// second; without, the sound is paused and the game sleeps until something happens, and no time passes.
    float AwaitFrame(bool hasFocus);

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

}  // namespace platform
