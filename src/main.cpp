/*
 * Parses the command line, opens the device and runs the game loop until the game asks to quit. A
 * standard exception from start-up or play unwinds to the handler of `main`, which logs its text
 * and returns 1.
 */
#include "core/launch.h"
#include "engine/engine.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/texture_cache.h"
#include "platform/log.h"
#include "platform/sdl/sdl_device.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

void SetWindowIcon(const platform::Device& device) {
    const engine::SpriteCatalog catalog(device.assets);
    if (const engine::SpriteData* icon = catalog.Find("images/window_icon"))
        device.screen.SetIcon(engine::TextureCache(device, catalog).Pixels(*icon));
}

/// The engine goes first, which is when the game saves; the device then waits for the disk.
void Play(const platform::SdlDevice::Options& options) {
    platform::SdlDevice machine(options);
    SetWindowIcon(machine.device());
    engine::Engine game(machine.device(), {.seed = std::random_device()()});
    LaunchGame(game);
    while (!game.QuitRequested()) {
        // The quit request is tested only between whole frames, so the frame that raises it is
        // still drawn.
        game.Frame(machine.AwaitFrame(game.HasFocus()));
        game.Draw();
    }
}

}  // namespace

int main(int argc, char** argv) try {
    platform::SdlDevice::Options options;
    std::string window;
    CLI::App app("Mirevale, a solitaire adventure.", "mirevale");
    app.add_option("--window", window, "Play in a resizable window of this size")->type_name("WxH");
    app.add_option("--data-dir", options.dataFolder, "Keep the saved game in this folder")->type_name("DIR");
    app.set_version_flag("--version", "Mirevale " MIREVALE_VERSION);
    // The macro returns from `main` by itself on a parse error, and also after `--help` or
    // `--version`, so in those cases no device is opened.
    CLI11_PARSE(app, argc, argv);

    if (!window.empty())
        options.window = platform::PixelSize::Parse(window);
    Play(options);
    return 0;
} catch (const std::exception& error) {
    platform::Warn(error.what());
    return 1;
}
