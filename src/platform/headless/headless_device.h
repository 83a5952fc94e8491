#pragma once

#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/headless/headless_screen.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/scripted_assets.h"
#include "platform/headless/scripted_parts.h"
#include "platform/local/local_services.h"
#include "platform/posix/temporary_folder.h"
#include "platform/sdl/sdl_images.h"
#include "platform/sdl/sdl_typesetter.h"

#include <memory>
#include <optional>

namespace platform {

struct HeadlessOptions {
    PixelSize screen = {1920, 1080};
    std::string language = "en";
    std::vector<std::string> overlays;  // folders whose files stand in for assets of the same path; the first wins
    bool testAssets = false;            // lays tests/assets, with its baked pictures, under the overlays
};

/// A device with no display, no sound and a throw-away data folder, for tests and tools. Its parts are public, to be
/// scripted and inspected. It can see several runs of the game, one after another.
class HeadlessDevice {
public:
    explicit HeadlessDevice(const HeadlessOptions& options = {});

    /// What an engine is given. Good until `Restart`.
    Device& device() { return *m_device; }
    LocalServices& services() { return *m_services; }

    /// Forgets what would end with the game's process: waiting input, sounds and the services. The store and the clock
    /// go on. The previous engine must be gone.
    void Restart();

    ScriptedAssets assets;
    Configuration configuration;
    VirtualClock clock;
    MemoryStore store;
    HeadlessScreen screen;
    ScriptedInput input;
    RecordingAudio audio;
    ScriptedSystem system;
    ServiceConditions serviceConditions;

private:
    TemporaryFolder m_dataFolder;
    SdlImageDecoder m_images;
    SdlTypesetter m_typesetter;
    std::unique_ptr<LocalServices> m_services;
    std::optional<Device> m_device;
};

}  // namespace platform
