#pragma once

#include "engine/engine.h"
#include "platform/headless/headless_device.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// What a script or a test asked for cannot be done.
class HarnessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LaunchOptions {
    std::uint64_t seed = 1;
    platform::PixelSize screen = {1920, 1080};
    std::string language = "en";
    std::string profile;                // a saved profile document to start from; empty for a first run
    std::vector<std::string> overlays;  // folders whose files stand in for assets
    bool testAssets = false;            // lays tests/assets over the assets too
    bool echoLog = false;               // prints the game's log on standard error

    /// Runs once, before the first launch: to put assets in memory, change the configuration and the like.
    std::function<void(platform::HeadlessDevice&)> prepare;
    /// Runs at each launch in place of the game's own start.
    std::function<void(engine::Engine&)> entry;
    bool engineComponentsOnly = false;
    /// Hears of every press, in world units.
    std::function<void(engine::Vec2)> onPress;
    /// Runs after every frame.
    std::function<void()> onFrame;
};

/// The real game on the headless device, played as a player would: through taps and time, 60 frames a virtual second.
///
/// Tests and `playtest` share it. There is one at a time, and while it lives the game's own objects can be inspected.
/// Points are in world units. Nothing is drawn until a screenshot is asked for.
class Harness {
public:
    static constexpr float kFrameSeconds = 1.0F / 60;
    static constexpr float kTapSeconds = 0.1F;

    /// Launches the game and runs its first frame.
    explicit Harness(LaunchOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Time

    /// A longer frame is a machine that stutters.
    void Frame(double seconds = 1.0 / 60);
    void Wait(float seconds);
    /// Runs frames until `condition` holds. False when it still doesn't after `timeoutSeconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float timeoutSeconds = 30);
    /// The game loses focus, the clock moves on, and focus returns.
    void Away(double seconds);
    /// The game quits in order, the clock moves on, and the game starts again.
    void Relaunch(double secondsLater = 0);
    /// The same after a power cut at the worst moment: only what was flushed is left in the store.
    void KillAndRelaunch(double secondsLater = 0);

    // The pointer

    /// Taps what `Find` gives, where it can be reached; when it is wholly covered, whatever covers it gets the tap.
    /// Throws `HarnessError` when nothing on the screen has that name.
    void Tap(std::string_view name);
    void Tap(engine::Ref<engine::Node> node);
    void Tap(engine::Vec2 point);
    void Press(engine::Vec2 point);
    void Move(engine::Vec2 point);
    void Release();

    // What a player would see

    /// The active node with that name, or whose path has those names in order ("OptionsDialog/close"); of several, one
    /// that can be reached, and then the topmost. None when there is no such node.
    engine::Ref<engine::Node> Find(std::string_view name) const;
    /// Whether a tap would reach it: it is on the screen, takes taps, and is not wholly covered.
    bool CanTap(std::string_view name) const;
    std::vector<std::string> VisibleTexts() const;
    /// The clips started in the last `seconds`, oldest first.
    std::vector<std::string> RecentSounds(float seconds = 5) const;
    /// Everything that the contributors of "harness/state.h" report. Include <nlohmann/json.hpp> to use it.
    nlohmann::ordered_json State();
    /// The stored profile document; empty when there is none.
    std::string Profile() const;
    platform::Image Pixels();
    void Shot(const std::string& pngFile);

    /// Dead handles, missing resources and assertions, over all launches.
    std::vector<std::string> Errors() const;
    int ErrorCount() const;
    /// Gives the errors and forgets them, for a test that provokes some.
    std::vector<std::string> TakeErrors();
    /// The game's latest log lines, oldest first.
    const std::deque<std::string>& Log() const { return m_log; }

    platform::HeadlessDevice& device() { return m_device; }
    engine::Engine& engine() { return *m_engine; }

private:
    void Launch(double secondsLater);
    void Quit();
    void Remember(std::string_view logLine);
    void Send(platform::InputEvent::Type type, engine::Vec2 point);

    LaunchOptions m_options;
    platform::HeadlessDevice m_device;
    std::unique_ptr<engine::Engine> m_engine;
    std::uint64_t m_launches = 0;
    engine::Vec2 m_pointer;
    std::deque<std::string> m_log;
    std::vector<std::string> m_earlierErrors;
    int m_earlierErrorCount = 0;
};
