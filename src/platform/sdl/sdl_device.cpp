/*
 * Builds the parts of the desktop device in the order they depend on each other, and paces the
 * game's frames. Parts owns them all and gathers references to them in one Device, which is what
 * the game sees. AwaitFrame sleeps between frames, and the focus it is given decides both the pace
 * and whether the sound is held.
 */
#include "platform/sdl/sdl_device.h"

#include "platform/configuration.h"
#include "platform/local/local_services.h"
#include "platform/posix/boot_clock.h"
#include "platform/posix/durable_store.h"
#include "platform/posix/folder_assets.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_images.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_typesetter.h"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {
namespace {

using Timer = std::chrono::steady_clock;

/// A shade under a 60th of a second: on a 60 Hz display the vertical sync must set the pace, not this.
constexpr std::chrono::microseconds kShortestFrame{16'400};
constexpr std::chrono::milliseconds kShortestBackgroundFrame{100};
// Without events a frame still runs about every five seconds in the background.
constexpr int kLongestBackgroundFrameMs = 5000;

// Passes its argument through, so the check can sit inside a member initialiser and run before the
// configuration is read.
const Assets& RequireBaked(const Assets& assets) {
    if (!assets.Exists("manifests/game.xml"))
        throw std::runtime_error("the game's assets are missing: they belong in ../share/mirevale from the program");
    return assets;
}

}  // namespace

// Members are built in the order declared here and destroyed in reverse, so a part must come after
// those it refers to. Missing assets therefore throw before a window opens, and lastFrame is set
// once everything else is ready.
struct SdlDevice::Parts {
    explicit Parts(const Options& options)
        : dataFolder(options.dataFolder.empty() ? SdlSystem::DefaultDataFolder().string() : options.dataFolder),
          screen(options.window) {}

    FolderAssets assets{FolderAssets::GameFolders()};
    Configuration configuration = Configuration::Load(RequireBaked(assets));
    std::filesystem::path dataFolder;
    Disk disk;
    DurableStore store{dataFolder, disk};
    BootClock clock{store, BootClock::Machine::Real()};
    SdlScreen screen;
    SdlInput input{screen};
    SdlAudio audio{assets};
    SdlImageDecoder images;
    SdlTypesetter typesetter{assets};
    SdlSystem system{configuration, dataFolder};
    ServiceConditions serviceConditions;
    LocalServices services{dataFolder, clock, store, serviceConditions};
    // clang-format off
    Device device{screen, input, audio, assets, images, typesetter, store, clock, system, configuration,
                  services.pump, services.screen, services.purchases, services.primaryAdverts,
                  services.secondaryAdverts, services.analytics, services.social};
    // clang-format on
    Timer::time_point lastFrame = Timer::now();
};

SdlDevice::SdlDevice(const Options& options) : m_parts(std::make_unique<Parts>(options)) {}

SdlDevice::~SdlDevice() {
    // The window, textures and sound must be released before SDL itself shuts down.
    m_parts.reset();
    SDL_Quit();
}

Device& SdlDevice::device() {
    return m_parts->device;
}

float SdlDevice::AwaitFrame(bool hasFocus) {
    Timer::time_point& lastFrame = m_parts->lastFrame;
    m_parts->audio.SetPaused(!hasFocus);
    if (!hasFocus) {
        // This caps a stream of events at ten frames a second.
        std::this_thread::sleep_until(lastFrame + kShortestBackgroundFrame);
        // The null pointer leaves the event in the queue, where the input's Poll finds it.
        SDL_WaitEventTimeout(nullptr, kLongestBackgroundFrameMs);
        // Restarting the clock here keeps the time away out of the first frame after focus
        // returns.
        lastFrame = Timer::now();
        return 0;
    }
    // If the work took 10 ms, this sleeps the other 6.4; after 30 ms it returns at once and the
    // frame counts as 0.03 s.
    std::this_thread::sleep_until(lastFrame + kShortestFrame);
    const Timer::time_point previous = std::exchange(lastFrame, Timer::now());
    return std::chrono::duration<float>(lastFrame - previous).count();
}

}  // namespace platform
