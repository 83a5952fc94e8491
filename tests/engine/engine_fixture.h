/*
 * Gives tests a live engine on a headless device and a component that records the hooks called on
 * it. Make stores inline XML among the device's assets and instantiates it as an ordinary
 * template, Pointer queues input, and Frames moves time on. Probes write to one static list, so
 * notes from different nodes keep their common order; Heard hands that list over and empties it.
 */
#pragma once

#include "engine/engine.h"
#include "engine/prelude.h"
#include "platform/headless/headless_device.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Writes down what the engine does to it, as "name.hook", and runs what a test has hung on that line.
class Probe : public Component {
public:
    static inline std::vector<std::string> heard;
    // Called after the line is recorded, so notes it causes follow their cause. It runs inside the
    // hook and may change the tree while the engine is walking it.
    static inline std::function<void(const std::string&)> react;

    static void Note(const std::string& what) {
        heard.push_back(what);
        if (react) {
            react(what);
        }
    }

    bool chatty = false;  // also notes every Update and LateUpdate
    Ref<Node> partner;

private:
    void Say(std::string_view hook) { Note(Format("{0}.{1}", node()->Name(), hook)); }

    void Load(const Properties& properties) override {
        properties.Read("chatty", chatty);
        properties.Read("partner", partner);
    }
    // Awake and Start are silent too unless chatty is set, while OnDestroy and the pointer hooks
    // are noted regardless.
    void Awake() override { chatty ? Say("Awake") : void(); }
    void Start() override { chatty ? Say("Start") : void(); }
    void Update() override { chatty ? Say(Input::WentDown() ? "Update(down)" : "Update") : void(); }
    void LateUpdate() override { chatty ? Say("LateUpdate") : void(); }
    void OnDestroy() override { Say("OnDestroy"); }
    void OnPointerEnter() override { Say("Enter"); }
    void OnPointerExit() override { Say("Exit"); }
    void OnPointerDown() override { Say("Down"); }
    void OnPointerUp(bool inside) override { Say(inside ? "Up" : "UpOutside"); }
    bool OnAnimationEvent(std::string_view call, std::string_view) override {
        Say(call);
        return true;
    }
};

/// A running engine with no game, whose templates a test writes inline. Errors that a test leaves behind fail it.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest() {
        engine::RegisterComponent("Probe", engine::MakeComponent<Probe>);
        engine::SetLogSink([](std::string_view) {});
        // The list is static and may still hold lines that the previous test never took.
        Probe::heard.clear();
        m_engine.emplace(m_device.device(), engine::Engine::Options{});
    }

    ~EngineTest() override {
        EXPECT_THAT(engine::Errors(), ::testing::IsEmpty());
        // A reaction may refer to locals of the test body, which are gone by now, and ending the
        // engine can still call OnDestroy on probes. It must be dropped first.
        Probe::react = {};
        m_engine.reset();
        engine::SetLogSink({});
    }

    void Define(const std::string& name, const std::string& xml) {
        m_device.assets.Put("prefabs/" + name + ".xml", xml);
    }

    Ref<Node> Make(const std::string& xml) {
        // A fresh name for each call, inline_1, inline_2 and so on, keeps one inline template from
        // replacing another.
        const std::string name = "inline_" + ToString(++m_inlineCount);
        Define(name, xml);
        return Instantiate(name);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine->Frame(kFrame);
        }
    }

    // Only queues the event, turned into the screen coordinates the device deals in; a later frame
    // handles it.
    void Pointer(platform::InputEvent::Type type, Vec2 world) {
        const Vec2 screen = Screen::FromWorld(world);
        m_device.input.Push({type, screen.x, screen.y});
    }

    /// What has been noted since the last call.
    static std::vector<std::string> Heard() { return std::exchange(Probe::heard, {}); }

    // Tests that provoke errors on purpose must call this, or the check in the destructor fails
    // them.
    static std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors = engine::Errors();
        engine::ClearErrors();
        return errors;
    }

    // Declared before the engine, which is built on it, so that it is created earlier and
    // destroyed later.
    platform::HeadlessDevice m_device{{.overlays = {}, .testAssets = true}};
    std::optional<engine::Engine> m_engine;

private:
    int m_inlineCount = 0;
};
