/*
 * Checks the text-driven harness on a small scene: what a tap reaches, what the state reports, how
 * bad commands fail and what a relaunch keeps. Scripts go in as text through Run, which returns
 * the printed answers, while the buttons note their clicks in a list.
 */
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "harness/harness.h"
#include "harness/script.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Later nodes lie on top. The solid "upper" spans x from -320 to 320, so it hides "lower/ok" and
// leaves of "half", which spans 200 to 400, just the strip beyond 320.
constexpr const char* kScene = R"(<scene>
  <node name="lower"><node name="ok" size="200 100"><Button/></node></node>
  <node name="half" pos="300 0" size="200 100"><Button/></node>
  <node name="upper" size="640 400" solid="1">
    <node name="row"><node name="ok" pos="0 150" size="200 100"><Button/></node></node>
    <text text="&lt;color=#FF0000FF&gt;Привет&lt;/color&gt;"/>
    <text text="faded" alpha="0"/>
  </node>
  <node name="hidden" size="200 100" active="0"><Button/></node>
  <node name="far" pos="5000 0" size="200 100"><Button/></node>
</scene>)";

/// The harness on a scene of a few buttons, with no game running.
class Playtest : public testing::Test {
protected:
    // The harness is a member with its own initialiser, so the scene is loaded before this body
    // looks for buttons.
    Playtest() {
        for (const auto& button : engine::Scene::Root()->GetInTree<engine::Button>())
            button->OnClick([this] { clicks.push_back(engine::Input::Selected()->Path()); });
    }

    std::string Run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream answers;
        RunScript(game, script, answers);
        return answers.str();
    }

    // Declared before the harness and so destroyed after it, because the button handlers write
    // here.
    std::vector<std::string> clicks;
    Harness game{{
        .prepare = [](platform::HeadlessDevice& machine) { machine.assets.Put("scenes/buttons.xml", kScene); },
        .entry = [](engine::Engine&) { engine::Scene::Load("scenes/buttons"); },
    }};
};

TEST_F(Playtest, ATapReachesOnlyWhatAPlayerCouldReach) {
    Run("tap ok\ntap lower/ok\n# partly covered\ntap half\n\ntap upper/ok\ntap 380 0");
    // Five taps give four clicks, since the covered lower/ok gets none. The name upper/ok finds
    // upper/row/ok although it leaves out the row.
    EXPECT_THAT(clicks, ElementsAre("upper/row/ok", "half", "upper/row/ok", "half"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(Playtest, StateTellsWhatIsSeenAndWhatCanBeTapped) {
    const auto state = nlohmann::json::parse(Run("state"));
    EXPECT_EQ(state["scene"], "scenes/buttons");
    EXPECT_EQ(state["texts"], nlohmann::json({"Привет"}));
    // The point given for "half" is 345, inside its uncovered strip, not its centre at 300.
    EXPECT_EQ(state["tappable"].dump(), R"([{"name":"half","x":345,"y":0},{"name":"ok","x":0,"y":150}])");
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(Playtest, ACommandThatCannotBeCarriedOutNamesItsLine) {
    for (const std::string command :
         {"dance", "wait", "wait -1", "wait soon", "wait 1 2", "tap", "tap hidden", "tap far", "shot /nowhere/a.png"})
        EXPECT_THAT([&] { Run("wait 0.1\n" + command); }, ThrowsMessage<HarnessError>(HasSubstr("line 2: " + command)));
}

TEST_F(Playtest, TheStoreTheClockAndTheErrorsOutliveARelaunch) {
    platform::HeadlessDevice& machine = game.device();
    const std::int64_t start = machine.clock.NowMilliseconds();
    // Leaves the one error that must still be counted after the relaunch.
    engine::Instantiate("no/such/template");
    machine.store.Set("save_xml", "<root/>");

    EXPECT_EQ(Run("away 100\nrelaunch 3600\nprofile"), "<root/>\n");
    // 100 seconds away and 3600 until the relaunch make 3700. The division drops any fraction of a
    // second.
    EXPECT_EQ((machine.clock.NowMilliseconds() - start) / 1000, 3700);
    EXPECT_EQ(game.ErrorCount(), 1);

    machine.store.Set("save_xml", "never flushed");
    // A kill loses what was set but not flushed, so the profile falls back to the value kept by
    // the earlier relaunch.
    game.KillAndRelaunch();
    EXPECT_EQ(game.Profile(), "<root/>");
}

}  // namespace
