/*
 * Checks which button or collider receives a press and its release when several overlap. The
 * fixture's panel has a 400-unit button with a 100-unit one on top, and their clicks go through
 * Probe::Note, so they share one ordered list with the collider hooks. Drag queues a press and a
 * release, runs the frames they need and returns what was noted.
 */
#include "engine/engine_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = platform::InputEvent::Type;

class Pointers : public EngineTest {
protected:
    Pointers() {
        // Member initializers run before this body, so m_panel already exists.
        for (const Ref<Button>& button : m_panel->GetInTree<Button>()) {
            button->OnClick([] { Probe::Note("click " + Input::Selected()->Name()); });
        }
    }

    std::vector<std::string> Drag(Vec2 from, Vec2 to) {
        Pointer(Type::POINTER_DOWN, from);
        Pointer(Type::POINTER_UP, to);
        // A press and release queued together are handled in separate frames, so one frame would
        // miss the release.
        Frames(2);
        return Heard();
    }

    const Ref<Node> m_panel = Make(R"(<node>
        <node name="under" size="400 400"><Button/></node>
        <node name="group"><node name="over" size="100 100"><Button/></node></node></node>)");
};

TEST_F(Pointers, AButtonClicksOnlyWhenPressAndReleaseBothFallOnIt) {
    EXPECT_THAT(Drag({0, 0}, {40, 40}), ElementsAre("click over"));
    // Here the press falls on "over" but the release on "under"; in the next line the press falls
    // on neither.
    EXPECT_THAT(Drag({0, 0}, {150, 0}), IsEmpty());
    EXPECT_THAT(Drag({500, 0}, {0, 0}), IsEmpty());

    m_panel->Find("under")->SetSorting("DialogLayer", 0);
    EXPECT_THAT(Drag({0, 0}, {0, 0}), ElementsAre("click under"));
}

TEST_F(Pointers, InteractableAndBlockingAreTwoInheritedSwitches) {
    // A button that is not interactable still blocks the pointer, so "under" gets nothing. It
    // takes the second switch to let the press through. Both are set on the group and reach the
    // button inside it.
    m_panel->Find("group")->SetInteractable(false);
    EXPECT_THAT(Drag({0, 0}, {0, 0}), IsEmpty());

    m_panel->Find("group")->SetBlocksPointer(false);
    EXPECT_THAT(Drag({0, 0}, {0, 0}), ElementsAre("click under"));
}

TEST_F(Pointers, AQuickTapTakesTwoFramesAndReachesCollidersBeforeAnyUpdate) {
    Make(R"(<node name="icon" size="100 100"><BoxCollider clickable="1"/><Probe chatty="1"/></node>)");
    // Lets Awake, Start and the first Update pass and discards them, so that just the tap is
    // compared.
    Frames(1);
    Heard();

    EXPECT_THAT(Drag({0, 0}, {0, 0}), ElementsAre("icon.Enter", "icon.Down", "icon.Update(down)", "icon.LateUpdate",
                                                  "icon.Up", "click over", "icon.Update", "icon.LateUpdate"));
}

TEST_F(Pointers, AReleaseGoesToWhateverTookThePress) {
    Make(R"(<node pos="600 0"><node name="a" size="100 100"><BoxCollider clickable="1"/><Probe/></node>
        <node name="b" pos="200 0" size="100 100"><BoxCollider clickable="1"/><Probe/></node></node>)");

    // Node b is centred at x 600 + 200 = 800. It is entered but gets neither Down nor Up, since
    // the press belonged to a.
    EXPECT_THAT(Drag({600, 0}, {800, 0}), ElementsAre("a.Enter", "a.Down", "a.Exit", "b.Enter", "a.UpOutside"));
}

}  // namespace
