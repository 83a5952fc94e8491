/*
 * Runs the game on a headless device in virtual time, which moves when a frame, an absence or a
 * launch advances the clock. Waits are runs of frames, and pointer calls end in Send, which queues
 * one event and runs a frame for the game to take it. The device, with its store and clock, lives
 * as long as the harness, while the engine is replaced at each relaunch. Errors are carried from
 * one engine to the next, so the totals cover the whole run.
 */
#include "harness/harness.h"

#include "core/launch.h"
#include "core/profile/user.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/widgets/text.h"
#include "harness/state.h"
#include "harness/targets.h"

#include <fmt/core.h>

#include <cmath>

using engine::Node;
using engine::Ref;
using engine::Vec2;
using EventType = platform::InputEvent::Type;

namespace {

constexpr std::size_t kLogLinesKept = 2000;
constexpr int kFramesToCatchUp = 3;  // the game counts its time away on the second frame after the return

}  // namespace

Harness::Harness(LaunchOptions options)
    : m_options(std::move(options)),
      m_device({m_options.screen, m_options.language, m_options.overlays, m_options.testAssets}) {
    if (!m_options.profile.empty()) {
        // Set and flushed before the launch, so the first frame finds this profile and a later
        // kill doesn't lose it.
        m_device.store.Set(User::kStoreKey, m_options.profile);
        m_device.store.Flush();
    }
    if (m_options.prepare)
        m_options.prepare(m_device);
    // In place before the launch, so that the lines of the start are kept too.
    engine::SetLogSink([this](std::string_view line) { Remember(line); });
    try {
        Launch(0);
    } catch (...) {
        // The destructor doesn't run when a constructor throws, so the engine and the sink, which
        // holds this object, are released here.
        m_engine.reset();
        engine::SetLogSink({});
        throw;
    }
}

Harness::~Harness() {
    // The engine goes first, while the log it may still write to exists; left to the members' own
    // order, m_log would be destroyed before it.
    m_engine.reset();
    engine::SetLogSink({});
}

void Harness::Launch(double secondsLater) {
    m_device.clock.Advance(secondsLater);
    // Each launch gets the next seed, so seed 1 gives 1, 2, 3: runs repeat exactly as a series,
    // yet a relaunch doesn't replay the same chances.
    const engine::Engine::Options options{m_options.seed + m_launches++, m_options.engineComponentsOnly};
    m_engine = std::make_unique<engine::Engine>(m_device.device(), options);
    if (m_options.entry)
        m_options.entry(*m_engine);
    else
        LaunchGame(*m_engine);
    Frame();
}

void Harness::Quit() {
    m_engine.reset();
    // Read after the engine is gone, to include what its shutdown reports. Errors already joins
    // the earlier ones, so assigning loses nothing, and clearing the engine's list keeps them from
    // counting twice: 2 earlier and 3 new become 5 and 0.
    m_earlierErrors = Errors();
    m_earlierErrorCount = ErrorCount();
    engine::ClearErrors();
    m_device.Restart();
}

void Harness::Remember(std::string_view logLine) {
    if (m_options.echoLog)
        fmt::print(stderr, "{}\n", logLine);
    // Lines come one at a time, so testing for equality is enough to hold the limit.
    if (m_log.size() == kLogLinesKept)
        m_log.pop_front();
    m_log.emplace_back(logLine);
}

void Harness::Frame(double seconds) {
    m_device.clock.Advance(seconds);
    m_engine->Frame(static_cast<float>(seconds));
    if (m_options.onFrame)
        m_options.onFrame();
}

void Harness::Wait(float seconds) {
    // Rounds to whole frames: 0.1 seconds is 6, and less than half a frame is none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
        Frame();
}

bool Harness::WaitUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // The condition is tested before the first frame and again after the last one, so a timeout of
    // zero still tests it once.
    for (long frames = std::lround(timeoutSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Frame();
    }
    return true;
}

void Harness::Away(double seconds) {
    m_device.input.Push({EventType::FOCUS_LOST});
    // The game must see the loss of focus before the clock jumps, or the absence would not lie
    // between the two events.
    Frame();
    m_device.clock.Advance(seconds);
    m_device.input.Push({EventType::FOCUS_GAINED});
    Wait(kFramesToCatchUp * kFrameSeconds);
}

void Harness::Relaunch(double secondsLater) {
    Quit();
    // Comes after Quit, so that what the game saves while shutting down is flushed as well.
    m_device.store.Flush();
    Launch(secondsLater);
}

void Harness::KillAndRelaunch(double secondsLater) {
    // Copied before Quit, since shutting down may still write to the store or flush it.
    const platform::MemoryStore::Values survivors = m_device.store.flushed;
    Quit();
    // Both sides are put back, so the new launch reads just what had reached the disk.
    m_device.store.values = m_device.store.flushed = survivors;
    Launch(secondsLater);
}

void Harness::Tap(std::string_view name) {
    const Ref<Node> node = Find(name);
    if (!node)
        throw HarnessError(fmt::format("there is nothing named \"{}\" to tap", name));
    Tap(node);
}

void Harness::Tap(Ref<Node> node) {
    // A covered node has no reachable point, and its middle is tapped instead.
    const Vec2 point = ReachablePoint(*m_engine, node).value_or(MiddleOf(node));
    if (!IsOnScreen(point))
        throw HarnessError(fmt::format("\"{}\" is off the screen", node->Path()));
    Tap(point);
}

void Harness::Tap(Vec2 point) {
    Press(point);
    // Press has already run one frame, so 5 more make the 6 frames of a 0.1 second tap.
    Wait(kTapSeconds - kFrameSeconds);
    Release();
}

void Harness::Press(Vec2 point) {
    if (m_options.onPress)
        m_options.onPress(point);
    Send(EventType::POINTER_DOWN, point);
}

void Harness::Move(Vec2 point) {
    Send(EventType::POINTER_MOVE, point);
}

void Harness::Release() {
    // The pointer is lifted where the last press or move left it.
    Send(EventType::POINTER_UP, m_pointer);
}

void Harness::Send(EventType type, Vec2 point) {
    m_pointer = point;
    const Vec2 onScreen = engine::Screen::FromWorld(point);
    m_device.input.Push({type, onScreen.x, onScreen.y});
    Frame();
}

Ref<Node> Harness::Find(std::string_view name) const {
    return FindTarget(*m_engine, name);
}

bool Harness::CanTap(std::string_view name) const {
    const Ref<Node> node = Find(name);
    return node && ReachablePoint(*m_engine, node);
}

std::vector<std::string> Harness::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const auto& text : engine::Scene::Root()->GetInTree<engine::Text>()) {
        const Ref<Node> node = text->node();
        // Either factor can hide a text: a node at alpha 0.5 with a color alpha of 0 gives 0.
        const bool shown = text->IsRunning() && node->AlphaInTree() * text->GetColor().a > 0;
        if (shown && node->WorldScale().y != 0 && IsOnScreen(MiddleOf(node)) && !text->GetText().empty())
            texts.push_back(text->PlainText());
    }
    return texts;
}

std::vector<std::string> Harness::RecentSounds(float seconds) const {
    // The clock counts in milliseconds, so 5 seconds reach back 5000.
    const std::int64_t since = m_device.clock.NowMilliseconds() - static_cast<std::int64_t>(seconds * 1000);
    std::vector<std::string> clips;
    for (const auto& voice : m_device.audio.played())
        if (voice.startedAt >= since)
            clips.push_back(voice.path);
    return clips;
}

nlohmann::ordered_json Harness::State() {
    return CollectState(*this);
}

std::string Harness::Profile() const {
    return m_device.store.Get(User::kStoreKey).value_or("");
}

platform::Image Harness::Pixels() {
    // Frames don't draw, so the picture has to be made before it is read.
    m_engine->Draw();
    return m_device.screen.ReadPixels();
}

void Harness::Shot(const std::string& pngFile) {
    platform::SavePng(Pixels(), pngFile);
}

std::vector<std::string> Harness::Errors() const {
    std::vector<std::string> errors = m_earlierErrors;
    errors.insert(errors.end(), engine::Errors().begin(), engine::Errors().end());
    return errors;
}

int Harness::ErrorCount() const {
    return m_earlierErrorCount + engine::ErrorCount();
}

std::vector<std::string> Harness::TakeErrors() {
    // Copied before both sources are cleared.
    std::vector<std::string> errors = Errors();
    m_earlierErrors.clear();
    m_earlierErrorCount = 0;
    engine::ClearErrors();
    return errors;
}
