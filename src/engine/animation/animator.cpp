/*
 * Plays a template's clips on its nodes, with at most one clip at a time on each layer. `Load`
 * binds the clips, `Awake` registers the animator with the world, and `SetTrigger` only queues
 * clips. `Advance` does the work: it winds the player's clock, starts the first clips, switches to
 * the queued ones in order, and runs each layer up to the clock, firing events and posing nodes on
 * the way. Layers and cues hold plain pointers to clips, which the shared clip set keeps alive.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animated_node.h"
#include "engine/animation/clip.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/templates/properties.h"
#include "engine/templates/recipe.h"
#include "engine/text_utils.h"
#include "engine/widgets/particles.h"
#include "engine/world.h"

#include <algorithm>
#include <span>
#include <utility>

namespace engine {
namespace {

/// A little more than a tween's, so that a clip is never the later of the two.
constexpr double kSlack = 2e-5;

/// Clips of no length that follow each other in a ring would never give the frame back.
constexpr int kMaxClipsInOneRun = 10'000;

}  // namespace

/// The running state of one animator. It keeps a clock of its own, which the speed and the off switch act on.
class Animator::Player {
public:
    explicit Player(Animator& animator) : m_animator(animator) {}

    void Bind(std::shared_ptr<const ClipSet> set, Node& root) {
        m_set = std::move(set);
        m_layers.resize(m_set->layers.size());
        for (const ClipSet::Target& target : m_set->targets) {
            const Ref<Node> found = ResolvePath(root, target.path);
            if (!found && !target.optional) {
                ReportAt(target.where, Format("\"{0}\" has no node \"{1}\"", root.Name(), target.path));
            }
            // A node that wasn't found still takes a slot, because tracks and events refer to
            // targets by index.
            m_targets.emplace_back(found);
        }
        m_busy = !m_set->startClips.empty();
    }

    // Empty until `Bind` has run, so triggers and length queries find nothing before then.
    std::span<const Clip> Clips() const { return m_set ? m_set->clips : std::span<const Clip>(); }

    // A clip that is only queued doesn't count until `Advance` has switched to it.
    bool IsPlaying(std::string_view name) const {
        return std::ranges::any_of(m_layers,
                                   [&](const Layer& layer) { return layer.clip && layer.clip->name == name; });
    }

    float Speed() const { return m_speed; }

    void SetSpeed(float speed) {
        // The time so far must be counted at the old speed first. After 2 seconds at speed 1, a
        // change to 0.5 leaves the clock at 2, and the next 2 seconds add 1.
        WindClock();
        // A negative speed becomes 0, so the clock never runs backwards.
        m_speed = std::max(speed, 0.0f);
    }

    void WindClock() {
        const double now = Time::Now();
        if (m_animator.IsEnabled()) {
            m_clock += (now - m_woundAt) * static_cast<double>(m_speed);
        }
        // Moved on even while the animator is off, so that the time spent off is dropped and not
        // made up later.
        m_woundAt = now;
    }

    void Queue(const Clip& clip) {
        WindClock();
        // The cue keeps the moment of the trigger, so the clip counts from there and not from the
        // next `Advance`.
        m_queue.push_back({&clip, m_clock});
        m_busy = true;
    }

    bool IsBusy() const { return m_busy; }

    void Advance(bool pose) {
        const bool active = m_animator.node()->IsActiveInTree();
        // The start clips wait until the node is first active, but a queued trigger sets the
        // animator going even while it is hidden.
        if (!m_begun && !active && m_queue.empty()) {
            return;
        }
        WindClock();
        if (!std::exchange(m_begun, true)) {
            Begin();
        }
        // By index: an event may set further triggers.
        for (std::size_t i = 0; i < m_queue.size(); ++i) {
            Switch(m_queue[i]);
        }
        m_queue.clear();

        for (Layer& layer : m_layers) {
            // A hidden loop stands still: its start moves along with the clock, so at clock 10 and
            // clip time 0.4 it becomes 9.6, and the loop resumes at 0.4. Clips that don't loop run
            // on, so that their events and followers still come.
            if (layer.clip && layer.clip->loop && !active) {
                layer.startedAt = m_clock - static_cast<double>(layer.time);
                continue;
            }
            RunUntil(layer, m_clock);
            // The run may have ended the clip and left the layer empty. Without `pose` only this
            // pose is skipped; `RunUntil` still applies the last pose of a clip that ends.
            if (layer.clip && pose) {
                Pose(layer, layer.time);
            }
        }
        // The queue was emptied above, but events fired while the layers ran may have filled it
        // again; those cues wait for the next `Advance`.
        m_busy = !m_queue.empty() || std::ranges::any_of(m_layers, &Layer::clip);
    }

private:
    struct Cue {
        const Clip* clip;
        double at;
    };

    struct Layer {
        const Clip* clip = nullptr;
        double startedAt = 0;
        float time = 0;
        // The first event not yet fired in this pass through the clip.
        std::size_t nextEvent = 0;
        std::vector<ChannelValue> blendFrom{};  // one for each track, while the clip eases in
    };

    void Begin() {
        // Must come before the first clip moves anything, or the relative channels would count
        // from a moved pose.
        std::ranges::for_each(m_targets, &AnimatedNode::TakeRestingPose);
        for (const Clip* clip : m_set->startClips) {
            // When a trigger is already waiting, the start clips begin at its moment, so that they
            // don't start later than the clip that may replace them.
            m_layers[clip->layer] = {.clip = clip, .startedAt = m_queue.empty() ? m_clock : m_queue.front().at};
        }
    }

    Layer LayerFor(const Clip& clip, double at) const {
        Layer layer{.clip = &clip, .startedAt = at};
        if (clip.blend > 0) {
            for (const Track& track : clip.tracks) {
                layer.blendFrom.push_back(m_targets[track.target].Get(track.channel));
            }
        }
        return layer;
    }

    // Takes the cue by value, because an event fired in here may queue another clip and move the
    // queue's memory.
    void Switch(Cue cue) {
        Layer& layer = m_layers[cue.clip->layer];
        // A clip that doesn't loop is first brought up to the cue's moment, which fires the events
        // due by then and may start its follower. Whatever is then on the layer gives way.
        if (layer.clip && !layer.clip->loop) {
            RunUntil(layer, cue.at);
        }
        // Built before the old clip is cut short, because that poses the nodes, and the blend must
        // start from the values they have now.
        Layer next = LayerFor(*cue.clip, cue.at);
        if (layer.clip) {
            CutShort(layer);
        }
        layer = std::move(next);
    }

    // Leaves the old clip in a definite state. One that doesn't loop fires its remaining events
    // and takes its last pose; a loop returns to its first pose and fires nothing. The blend is
    // dropped so that the pose is reached in full.
    void CutShort(Layer& layer) {
        layer.blendFrom.clear();
        if (!layer.clip->loop) {
            FireEvents(layer, static_cast<double>(layer.clip->length));
        }
        Pose(layer, layer.clip->loop ? 0 : layer.clip->length);
    }

    // Passes through as many clips or laps as the time covers. A loop of length 1 started at 5 and
    // run to 7.5 restarts at 6 and at 7, and stops at clip time 0.5.
    void RunUntil(Layer& layer, double clock) {
        for (int turn = 0; layer.clip && turn < kMaxClipsInOneRun; ++turn) {
            const Clip& clip = *layer.clip;
            const auto length = static_cast<double>(clip.length);
            const double time = clock - layer.startedAt;
            FireEvents(layer, time);
            if (time + kSlack < length) {
                // Thanks to the slack a clip can end slightly ahead of the clock, which makes the
                // next one's time slightly negative; it is held at 0.
                layer.time = static_cast<float>(std::max(time, 0.0));
                return;
            }
            // What follows starts at the exact end and not at the clock, so that a long frame
            // loses no time.
            const double end = layer.startedAt + length;
            layer.blendFrom.clear();
            if (clip.loop) {
                // A fresh layer also resets the event index, so each lap fires the events again.
                layer = {.clip = &clip, .startedAt = end};
                continue;
            }
            Pose(layer, clip.length);
            // Emptied before the switch, so that the finished clip isn't cut short as well. If the
            // follower belongs to another layer, this one stays empty and the loop ends.
            layer = {};
            if (clip.next) {
                Switch({clip.next, end});
            }
        }
    }

    void FireEvents(Layer& layer, double time) {
        const std::vector<ClipEvent>& events = layer.clip->events;
        // Stops at the first event still to come, so the events must be sorted by time.
        while (layer.nextEvent < events.size() && static_cast<double>(events[layer.nextEvent].time) <= time + kSlack) {
            Fire(events[layer.nextEvent++]);
        }
    }

    void Fire(const ClipEvent& event) {
        if (event.kind == ClipEvent::Kind::Call) {
            Guarded([&] { m_animator.Dispatch(event.call, event.argument); });
        } else if (const Ref<Node> target = m_targets[event.target].node()) {
            for (const Ref<Particles>& particles : target->GetInTree<Particles>()) {
                event.kind == ClipEvent::Kind::Emit ? particles->Play() : particles->Stop();
            }
        }
    }

    void Pose(const Layer& layer, float time) const {
        const Clip& clip = *layer.clip;
        // With a blend of 0.2 seconds, time 0.1 is half of it, and the easing gives a share of
        // 0.5. From 0.2 on, the track's value applies alone.
        const bool blending = !layer.blendFrom.empty() && time < clip.blend;
        for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
            const Track& track = clip.tracks[i];
            if (blending) {
                m_targets[track.target].Apply(track, time, layer.blendFrom[i],
                                              Eased(Ease::InOutSine, time / clip.blend));
            } else {
                m_targets[track.target].Apply(track, time);
            }
        }
    }

    Animator& m_animator;
    std::shared_ptr<const ClipSet> m_set;
    std::vector<AnimatedNode> m_targets;
    std::vector<Layer> m_layers;
    std::vector<Cue> m_queue;
    double m_clock = 0;
    double m_woundAt = 0;
    float m_speed = 1;
    bool m_begun = false;
    bool m_busy = false;
};

Animator::Animator() : m_player(std::make_unique<Player>(*this)) {}

Animator::~Animator() = default;

void Animator::Load(const Properties& properties) {
    float speed = 1;
    bool enabled = true;
    properties.Read("speed", speed);
    properties.Read("enabled", enabled);
    SetSpeed(speed);
    SetEnabled(enabled);
    // Both are read with the clips.
    properties.Has("start");
    properties.Has("clips");
    m_player->Bind(properties.Recipe().Parsed<ClipSet>(properties.Recipe()), *node());
}

void Animator::Awake() {
    World::Current().AddAnimator(this);
}

// Each clip that lists the trigger is queued, in the set's order, so of several on one layer the
// last one remains. A trigger that no clip lists does nothing.
void Animator::SetTrigger(std::string_view trigger) {
    for (const Clip& clip : m_player->Clips()) {
        if (std::ranges::count(clip.triggers, trigger) > 0) {
            m_player->Queue(clip);
        }
    }
}

// The length at speed 1, whatever the present speed.
std::optional<float> Animator::ClipLength(std::string_view clip) const {
    const std::span<const Clip> clips = m_player->Clips();
    const auto found = std::ranges::find(clips, clip, &Clip::name);
    return found == clips.end() ? std::nullopt : std::optional(found->length);
}

bool Animator::IsPlaying(std::string_view clip) const {
    return m_player->IsPlaying(clip);
}

float Animator::Speed() const {
    return m_player->Speed();
}

void Animator::SetSpeed(float speed) {
    m_player->SetSpeed(speed);
}

void Animator::SetEnabled(bool enabled) {
    // Wound before the switch changes, so that time up to now counts under the old state.
    m_player->WindClock();
    Component::SetEnabled(enabled);
}

void Animator::Advance(bool pose) {
    if (m_player->IsBusy() && IsEnabled()) {
        Guarded([&] { m_player->Advance(pose); });
    }
}

// Offers the event to the animator's own node first and then to each parent, until a component
// takes it. An event that nobody takes is reported.
void Animator::Dispatch(const std::string& call, const std::string& argument) {
    // An earlier event may have destroyed the node. With engine components only, a missing
    // listener is no error.
    if (!node() || World::Current().options().engineComponentsOnly) {
        return;
    }
    for (Ref<Node> listener = node(); listener; listener = listener->Parent()) {
        for (const Ref<Component>& component : listener->GetAll<Component>()) {
            if (component->OnAnimationEvent(call, argument)) {
                return;
            }
        }
    }
    ReportError(Format("nothing takes the animation event \"{0}\" of \"{1}\"", call, node()->Path()));
}

}  // namespace engine
