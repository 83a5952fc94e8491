/*
 * Checks the life of nodes and components: the order of a frame, destruction, cloning, scene
 * loading, templates, placement and box colliders. Tests build trees from inline XML, step frames,
 * and compare the exact list of notes or the resulting positions. A Ref reads as false once its
 * node is gone, which serves as the proof of destruction.
 */
#include "engine/engine_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using SceneTree = EngineTest;

TEST_F(SceneTree, AFrameRunsItsStepsInOrder) {
    const Ref<Node> node = Make(R"(<node name="a"><Probe chatty="1"/></node>)");
    // Awake runs inside Make, before any frame, whereas Start waits for the next frame.
    EXPECT_THAT(Heard(), ElementsAre("a.Awake"));

    Tween::Delayed(0, [] { Probe::Note("tween"); });
    // Destroy takes effect at the end of the frame: the node is still counted below and lives
    // through one full frame. The repeated call must not lead to a second OnDestroy.
    node->Destroy();
    node->Destroy();
    EXPECT_EQ(Scene::Root()->ChildCount(), 1);
    Frames(1);

    EXPECT_THAT(Heard(), ElementsAre("a.Start", "a.Update", "tween", "a.LateUpdate", "a.OnDestroy"));
    EXPECT_FALSE(node);
}

TEST_F(SceneTree, AnInactiveNodeWakesButStartsOnlyOnceActive) {
    // The probe's own node is active; being under an inactive parent is what holds back Start.
    const Ref<Node> parent = Make(R"(<node active="0"><node name="a"><Probe chatty="1"/></node></node>)");
    Frames(2);
    EXPECT_THAT(Heard(), ElementsAre("a.Awake"));
    EXPECT_TRUE(parent->Find("a"));

    parent->SetActive(true);
    Frames(1);
    EXPECT_THAT(Heard(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(SceneTree, DestroyingAndAddingDuringAWalkIsSafe) {
    const Ref<Node> root = Make(R"(<node><node name="a"><Probe chatty="1"/></node>
        <node name="b"><Probe chatty="1"/></node><node name="c"><Probe chatty="1"/></node></node>)");
    Frames(1);
    Heard();
    // Runs inside a's Update, in the middle of the engine's walk. It removes b, which has not been
    // visited yet, then a itself, and adds d. The notes made by these calls enter this closure
    // again, and the check for "a.Update" keeps it from recursing.
    Probe::react = [&](const std::string& what) {
        if (what == "a.Update") {
            root->Find("b")->DestroyNow();
            root->Find("a")->DestroyNow();
            Make(R"(<node name="d"><Probe chatty="1"/></node>)");
        }
    };

    Frames(1);

    // d wakes at once but has no Start in this frame, and the walk still reaches c.
    EXPECT_THAT(Heard(), ElementsAre("a.Update", "b.OnDestroy", "a.OnDestroy", "d.Awake", "c.Update", "c.LateUpdate"));
    EXPECT_EQ(root->Find("c")->SiblingIndex(), 0);
}

TEST_F(SceneTree, UsingADeadHandleIsCountedAndTheFrameGoesOn) {
    const Ref<Node> gone = Node::Create("gone");
    gone->Destroy();
    Frames(1);
    // If this node gets the freed slot, a stale handle that looked at nothing but the slot would
    // switch it off.
    const Ref<Node> heir = Node::Create("takes over the slot");

    Tween::Delayed(0, [gone] { gone->SetActive(false); });
    // Must still run after the tween before it has failed.
    Tween::Delayed(0, [] { Probe::Note("next"); });
    Frames(1);

    EXPECT_TRUE(heir->IsActive());
    EXPECT_THAT(Heard(), ElementsAre("next"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ASSERTION!")));
}

TEST_F(SceneTree, ReparentingKeepsThePlaceInTheWorld) {
    const Ref<Node> child = Make(R"(<node pos="100 50" angle="30" scale="2"><node name="tip" pos="10 0"/></node>)");
    // The tip sits 10 * 2 = 20 units from the child's origin, so a wrong angle or scale would move
    // it even if the origin stayed put.
    const Vec2 tip = child->Find("tip")->Position();

    // The second parent mirrors x, and the child comes to it from the first parent rather than
    // from the root.
    for (const char* parent : {R"(<node pos="-40 7" angle="90" scale="0.5"/>)", R"(<node scale="-1 1" angle="20"/>)"}) {
        child->SetParent(Make(parent));
        EXPECT_LT(Distance(child->Find("tip")->Position(), tip), 0.001f) << parent;
    }
}

TEST_F(SceneTree, AnchoredAndStretchedChildrenFollowTheirParent) {
    const Ref<Node> panel = Make(R"(<node size="200 100"><node name="corner" anchor="1 1" pos="-10 -10"/>
        <node name="page" stretch="x" size="-40 30"/></node>)");
    // The anchor is the parent's top right corner, measured from its centre: (100, 50) plus (-10,
    // -10) gives (90, 40). After the resize it is (200, 150), giving (190, 140).
    EXPECT_EQ(panel->Find("corner")->LocalPosition(), (Vec2{90, 40}));

    panel->SetSize({400, 300});

    EXPECT_EQ(panel->Find("corner")->LocalPosition(), (Vec2{190, 140}));
    // Along a stretched axis the size is added to the parent's: 400 - 40 = 360. The other axis
    // keeps its own 30.
    EXPECT_EQ(panel->Find("page")->Size(), (Vec2{360, 30}));
}

TEST_F(SceneTree, ACloneKeepsItsLookAndPointsAtItsOwnChildren) {
    const Ref<Node> source = Make(R"(<node name="a"><Probe partner="label"/><text name="label" text="old"/></node>)");
    // Changed after loading, so that a clone rebuilt from the template alone would show "old".
    source->Get<Text>("label")->SetText("new");

    const Ref<Node> clone = source->Clone();

    EXPECT_EQ(clone->Name(), "a(Clone)");
    EXPECT_EQ(clone->Get<Text>("label")->GetText(), "new");
    EXPECT_EQ(clone->Get<Probe>()->partner, clone->Find("label"));
}

TEST_F(SceneTree, ASceneLoadWaitsForTheFrameEndAndSparesWhatIsKept) {
    m_device.assets.Put("scenes/next.xml", R"(<scene><node name="new"/></scene>)");
    const Ref<Node> old = Node::Create("old");
    // A child of the node that is about to go, yet it must outlive it.
    const Ref<Node> kept = Node::Create("kept", old);
    kept->KeepAcrossScenes();
    Tween::Delayed(1, [] { Probe::Note("ownerless"); });
    Tween::Delayed(kept, 1, [] { Probe::Note("kept"); });

    Scene::Load("scenes/next");
    // Load merely asks for the change, so the old scene is still whole here.
    EXPECT_TRUE(old);
    // 70 frames are about 1.17 seconds, enough for both tweens to come due. The one without an
    // owner must have gone with its scene.
    Frames(70);

    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::Find("new"));
    EXPECT_THAT(Heard(), ElementsAre("kept"));
}

TEST_F(SceneTree, TemplatesNestWithParametersAndOverrides) {
    Define("base", R"(<node size="10 10"><param name="word" value="base"/>
        <node name="inner"><text name="label" text="${word}" font-size="20"/></node></node>)");
    Define("family", R"(<use template="base" scale="2"><param name="word" value="family"/></use>)");

    // The template may be named with or without its folder. The outermost param wins: "own" over
    // "family" over "base".
    const Ref<Node> root = Make(R"(<node><use template="prefabs/family"/>
        <use template="family" name="own" size="30 30"><param name="word" value="own"/>
        <set node="label" pos="0 4"><Text font-size="50"/></set><node name="extra"/></use></node>)");

    EXPECT_EQ(root->Get<Text>("family/inner/label")->GetText(), "family");
    const Ref<Node> own = root->Find("own");
    EXPECT_EQ(own->Get<Text>("inner/label")->GetText(), "own");
    EXPECT_EQ(own->Get<Text>("inner/label")->Style().size, 50);
    // The scale of 2 set in "family" still applies to the overridden position: 4 * 2 = 8.
    EXPECT_EQ(own->Find("inner/label")->Position(), (Vec2{0, 8}));
    EXPECT_EQ(own->LastChild()->Name(), "extra");
}

TEST_F(SceneTree, ABadTemplateIsReportedWithItsFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {R"(<node pos="left"/>)", "pos="},
        {R"(<node colour="red"/>)", "colour"},
        {R"(<image sprite="no/such"/>)", "no/such"},
        {R"(<Nonesuch/>)", "Nonesuch"},
        {R"(<Probe partner="nobody"/>)", "nobody"},
        {R"(<Probe typo="1"/>)", "typo"},
        {R"(<use template="missing"/>)", "missing"},
        {R"(<Animator><clip name="a" next="b" length="1"/></Animator>)", "no clip"},
        {R"(<Animator><clip name="a"><track node="arm" x="0: 1"/></clip></Animator>)", "arm"},
        {R"(<node></mismatch>)", "mismatch"},
    };
    for (const auto& [line, complaint] : mistakes) {
        Make("<node>\n" + line + "\n</node>");
        // The mistake stands on the second line of the wrapped template, hence ":2:". ElementsAre
        // with one matcher also demands that a mistake gives exactly one error.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".xml:2: "), HasSubstr(complaint)))) << line;
    }

    // A template that uses itself must end in an error instead of endless nesting.
    Define("ring", R"(<node><use template="ring"/></node>)");
    Instantiate("ring");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nests itself")));
}

TEST_F(SceneTree, CollidersTouchByTheirTurnedAndScaledBoxes) {
    const auto box = [&](const std::string& place, const std::string& collider = "") {
        return Make("<node layer='table' size='100 100' " + place + "><BoxCollider " + collider + "/></node>")
            ->Get<BoxCollider>();
    };
    const Ref<BoxCollider> center = box("");

    // Half widths of 50 + 50 reach 100, short of 115. Turned by 45 degrees, the second box reaches
    // 70.7 towards the centre, and 120.7 is enough.
    EXPECT_FALSE(center->Touches(box("pos='115 0'")));
    EXPECT_TRUE(center->Touches(box("pos='115 0' angle='45'")));
    // The centres are 134.4 apart along the diagonal, where the boxes reach 70.7 + 50 = 120.7.
    EXPECT_FALSE(center->Touches(box("pos='95 95' angle='45'"))) << "only their upright bounds overlap";
    EXPECT_TRUE(center->Touches(box("pos='140 0' scale='2'")));
    // The offset turns with the node and brings the box's centre to y 200 - 110 = 90, within reach
    // of 100.
    EXPECT_TRUE(center->Touches(box("pos='0 200' angle='90'", "offset='-110 0'")));
    EXPECT_FALSE(center->Touches(box("", "enabled='0'")));

    // The three are the centre box, the turned one at 115, whose corner reaches x 44.3, and the
    // doubled one, which begins at x 40. The disabled box does not count.
    EXPECT_EQ(BoxCollider::HitsAt({45, 0}, "table").size(), 3);
    EXPECT_THAT(BoxCollider::HitsAt({45, 0}, "other"), IsEmpty());
    // The move must show at once, with no frame run in between.
    center->node()->SetLocalX(-500);
    EXPECT_THAT(BoxCollider::HitsAt({-500, 0}, "table"), ElementsAre(center->node()));
}

}  // namespace
