/*
 * Runs the SDL device without a screen or sound card, to check that a termination signal becomes a
 * quit event and that old voice ids are harmless. The fixture sets SDL's environment variables
 * before a test creates its device.
 */
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/posix/temporary_folder.h"
#include "platform/sdl/sdl_device.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace platform {
namespace {

/// The real device, on SDL's drivers that need no hardware.
class RealDevice : public testing::Test {
protected:
    RealDevice() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // "0" lets SDL install its signal handlers. Without them the SIGTERM raised below would
        // end the test process.
        setenv("SDL_NO_SIGNAL_HANDLERS", "0", 1);
    }
    ~RealDevice() override { unsetenv("SDL_NO_SIGNAL_HANDLERS"); }

    // Must stay declared ahead of the options, whose initialiser takes its path.
    TemporaryFolder folder;
    SdlDevice::Options options{PixelSize{320, 180}, folder.path()};
};

TEST_F(RealDevice, ASignalAsksTheGameToQuitAndWhatItThenSavesIsKept) {
    {
        SdlDevice machine(options);
        std::raise(SIGTERM);
        bool askedToQuit = false;
        while (const auto event = machine.device().input.Poll())
            askedToQuit = askedToQuit || event->type == InputEvent::Type::QUIT;
        EXPECT_TRUE(askedToQuit);
        machine.device().store.Set("save", "last words");
    }
    // The first device is destroyed by now, so the value has to come from the folder.
    EXPECT_EQ(SdlDevice(options).device().store.Get("save"), "last words");
}

TEST_F(RealDevice, StoppingAnEndedVoiceLeavesItsSuccessorPlaying) {
    SdlDevice machine(options);
    Audio& audio = machine.device().audio;
    for (const char* clip : {"sounds/ability_beduin", "music/theme_1"}) {
        const VoiceId first = audio.Play(clip, {.loop = true});
        audio.Stop(first);
        const VoiceId second = audio.Play(clip, {.loop = true});
        // Stops the same id a second time, when the clip already plays under a newer one.
        audio.Stop(first);
        EXPECT_FALSE(audio.IsPlaying(first)) << clip;
        EXPECT_TRUE(audio.IsPlaying(second)) << clip;
    }
}

}  // namespace
}  // namespace platform
