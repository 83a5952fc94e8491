/*
 * Checks tweens, easing curves, clip animators, particles and voices by stepping the engine frame
 * by frame, sixty to a second at time scale 1, so that expected values are plain arithmetic.
 * Callbacks and clip events leave notes with `Probe`; `Heard` returns them and empties the list,
 * so each check sees only what is new. A large time scale makes one frame long enough for several
 * events to fall due together, which is where their order matters.
 */
#include "engine/engine_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the pointer, not a copy of the text, so pass string literals.
Tween::Call Noting(const char* what) {
    return [what] { Probe::Note(what); };
}

using Tweens = EngineTest;

TEST_F(Tweens, ReadTheirStartWhenTheDelayEndsAndLandExactly) {
    const Ref<Node> node = Make(R"(<node active="0"/>)");
    Tween::MoveLocalX(node, 0.3f, 1).Delay(0.5f).OnComplete(Noting("done"));
    Tween::Rotate(node, 720, 2);
    Frames(15);
    // A quarter of a second in, still within the delay. The tween must start from this 100.3 and
    // not from the position at its creation.
    node->SetLocalX(100.3f);

    Frames(45);
    // One second in, the move has done half of its own second: midway between 100.3 and 0.3. The
    // turn is midway to 720 and is not wrapped back to 0.
    EXPECT_NEAR(node->LocalPosition().x, 50.3f, 0.01f);
    EXPECT_NEAR(node->Angle(), 360, 0.01f);

    Frames(30);
    EXPECT_EQ(node->LocalPosition().x, 0.3f);
    EXPECT_THAT(Heard(), ElementsAre("done"));
}

TEST_F(Tweens, AllThatAreDueCompleteInCreationOrderAndNoneInsideItsCaller) {
    Tween::Delayed(1.5f, Noting("first"));
    Tween::Delayed(0, [] {
        Tween::Delayed(0, Noting("nested"));
        Probe::Note("second");
    });
    EXPECT_THAT(Heard(), IsEmpty());

    Time::SetScale(100);
    // One frame at scale 100 lasts about 1.67 seconds, so both calls are due. They run in order of
    // creation, although the second was due earlier; the nested one has to wait for the next
    // frame.
    Frames(1);
    EXPECT_THAT(Heard(), ElementsAre("first", "second"));
    // With time stopped a delay of 0 is still over, while one of 0.01 never ends.
    Time::SetScale(0);
    Tween::Delayed(0.01f, Noting("never"));
    Frames(10);
    EXPECT_THAT(Heard(), ElementsAre("nested"));
}

TEST_F(Tweens, CanBeCancelledFromACallbackAndDieWithTheirOwner) {
    const Ref<Node> table = Node::Create("table");
    const Ref<Node> card = Node::Create("card");
    const Ref<Node> doomed = Node::Create("doomed");
    Tween byHandle;
    Tween itself;
    // The tweens of 0.1 seconds fall due in the same frame, and this callback runs first, so it
    // has to stop others that are already due.
    Tween::Delayed(0.1f, [&] {
        byHandle.Cancel();
        Tween::CancelAllOf(table);
        doomed->DestroyNow();
    });
    byHandle = Tween::Delayed(0.1f, Noting("by handle"));
    // Cancels itself from its own update, in the step that would also complete it; the completion
    // must then stay silent.
    itself = Tween::Alpha(card, 0, 0).OnUpdate([&] { itself.Cancel(); }).OnComplete(Noting("itself"));
    Tween::Scale(card, 2, 0.1f).While(table).OnComplete(Noting("tied"));
    Tween::Scale(doomed, 2, 0.1f).OnComplete(Noting("doomed"));
    Tween::Delayed(card, 0.1f, Noting("spared"));
    Tween::Delayed(0.1f, [] {
        // Removes the later "by all", which is due in this very frame, but not the tween created
        // on the next line.
        Tween::CancelAll();
        Tween::Delayed(0.1f, Noting("made after"));
    });
    Tween::Delayed(0.1f, Noting("by all"));

    Frames(20);

    EXPECT_THAT(Heard(), ElementsAre("spared", "made after"));
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Relies on `Linear` being the last value of the enumeration; an ease added after it would not
    // be tested.
    for (int index = 0; index <= static_cast<int>(Ease::Linear); ++index) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int i) { return Eased(static_cast<Ease>(index), static_cast<float>(i) / 1000); };
            ASSERT_NEAR(at(step), at(step + 1), 0.05f) << "ease " << index << " at " << step;
        }
    }
    EXPECT_EQ(engine::ParseEase("in-out-back"), Ease::InOutBack);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

class Animators : public EngineTest {
protected:
    // Declared first because the two members below are looked up in it. A clip without a `trigger`
    // answers to its own name, and `blink` has a layer of its own, so it can run beside the
    // others.
    const Ref<Node> m_card = Make(R"(<node name="card"><Probe/>
        <Animator start="idle">
          <clip name="idle" length="1" loop="1"><track node="face" turn="0: 0; 1: 10" ease="linear"/></clip>
          <clip name="turn_over" trigger="open" length="0.4" next="idle">
            <track node="face" x="0: 0; 0.4: 40 linear"/>
            <event at="0.2" call="Flip"/><event at="0.4" call="Land"/>
          </clip>
          <clip name="leave" length="0.5"><track node="face" alpha="0: 1; 0.5: 0"/><event at="0" call="Leave"/></clip>
          <clip name="blink" layer="eyes" length="0.5" loop="1"><event at="0.1" call="Blink"/></clip>
        </Animator>
        <node name="face" angle="5"/></node>)");
    const Ref<Animator> m_animator = m_card->Get<Animator>();
    const Ref<Node> m_face = m_card->Find("face");
};

TEST_F(Animators, FireEachEventOnceAndBeforeACallTimedByTheClip) {
    for (const float scale : {1.0f, 7.0f, 100.0f}) {
        Time::SetScale(scale);
        // Created before the trigger and due at 0.4 seconds, together with `Land`. The event must
        // still come first, even at scale 100, where the whole clip fits into one frame.
        Tween::Delayed(*m_animator->ClipLength("turn_over"), Noting("call"));
        m_animator->SetTrigger("open");
        Frames(60);
        EXPECT_THAT(Heard(), ElementsAre("card.Flip", "card.Land", "call")) << scale;
        EXPECT_TRUE(m_animator->IsPlaying("idle"));
    }
}

TEST_F(Animators, TakeTwoTriggersInOneFrameOnAnInactiveNode) {
    m_card->SetActive(false);
    m_animator->SetTrigger("open");
    m_animator->SetTrigger("unknown");
    m_animator->SetTrigger("leave");
    EXPECT_THAT(Heard(), IsEmpty());

    // 31 frames are 0.52 seconds, enough for `leave` alone but not for both clips in turn. So the
    // second trigger cuts `turn_over` short, yet its events are still fired and its final x of 40
    // stays.
    Frames(31);

    EXPECT_THAT(Heard(), ElementsAre("card.Flip", "card.Land", "card.Leave"));
    EXPECT_EQ(m_face->LocalPosition().x, 40);
    EXPECT_EQ(m_face->Alpha(), 0);
}

TEST_F(Animators, PlayLayersTogetherAndLoseNoEventOfALoop) {
    m_animator->SetTrigger("blink");
    Frames(30);
    // Half a second of `idle` turns the face by 5 degrees on top of its own 5, so the other layer
    // has not stopped it.
    EXPECT_NEAR(m_face->Angle(), 10, 0.01f);
    Heard();

    Time::SetScale(100);
    Frames(3);
    // Three frames at scale 100 are five seconds: ten loops of half a second with one event each.
    EXPECT_EQ(Heard().size(), 10);
}

TEST_F(Animators, ObeyTheirSpeedAndTheirOffSwitch) {
    m_animator->SetSpeed(2);
    m_animator->SetTrigger("open");
    Frames(3);
    m_animator->SetEnabled(false);
    Frames(60);
    // Three frames at double speed are 0.1 seconds of the clip, a quarter of the way to 40. The
    // time spent switched off is not made up afterwards.
    EXPECT_NEAR(m_face->LocalPosition().x, 10, 0.01f);

    m_animator->SetEnabled(true);
    Frames(3);
    EXPECT_NEAR(m_face->LocalPosition().x, 20, 0.01f);
}

TEST_F(Animators, SurviveAnEventThatDestroysTheirNode) {
    // The node dies inside its own event. `Land` is due in the same frame and must not follow. The
    // `void()` gives both branches the same type.
    Probe::react = [&](const std::string& what) { what == "card.Flip" ? m_card->DestroyNow() : void(); };
    m_animator->SetTrigger("open");
    Time::SetScale(100);
    Frames(2);
    EXPECT_THAT(Heard(), ElementsAre("card.Flip", "card.OnDestroy"));
}

using Effects = EngineTest;

TEST_F(Effects, ParticlesAreBornAndDieOnTimeWithoutTouchingTheGamesRandomNumbers) {
    // A copy, not a reference: both generators give the same next number only if the particles
    // drew none from the engine's.
    Random untouched = engine::EngineRandom();
    const Ref<Particles> sparks =
        Make(R"(<particles sprite="particles/spark" burst="5" rate="10" duration="1" life="2"/>)")->Get<Particles>();
    Frames(90);
    // Five at once and ten over the one second of emission. At 1.5 seconds none has reached its
    // life of two.
    EXPECT_EQ(sparks->LiveCount(), 15);

    sparks->LimitLife(0.1f);
    Frames(7);
    EXPECT_EQ(sparks->LiveCount(), 0);
    EXPECT_EQ(engine::EngineRandom().Next(1000000), untouched.Next(1000000));
}

TEST_F(Effects, AVoiceIsBusyFromItsDelayToItsEndWhateverTheTimeScale) {
    const Ref<AudioSource> voice = Make("<node><AudioSource/></node>")->Get<AudioSource>();
    voice->SetClip("sounds/heart");
    Time::SetScale(0);
    voice->Play(0.5f);
    Frames(29);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_THAT(m_device.audio.played(), IsEmpty());

    // The 29 frames stop just short of the half second of delay. Three more pass it and make up
    // for the fraction of a frame that the cast drops.
    Frames(3 + static_cast<int>(*Resources::AudioLength("sounds/heart") / kFrame));
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(m_device.audio.played().size(), 1);
}

}  // namespace
