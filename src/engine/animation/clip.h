#pragma once

#include "engine/animation/ease.h"
#include "engine/sprite.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ComponentRecipe;

/// What a track sets on its node.
enum class Channel {
    Position,
    X,
    Y,
    Angle,
    Scale,
    ScaleX,
    ScaleY,
    Move,
    Turn,
    Zoom,
    Alpha,
    Tint,
    Fill,
    Sprite,
    Active
};

/// One to four numbers, as many as the channel needs.
using ChannelValue = std::array<float, 4>;

ChannelValue Lerp(const ChannelValue& from, const ChannelValue& to, float share);

struct Key {
    float time = 0;
    ChannelValue value{};
    Sprite sprite;
    Ease ease = Ease::Linear;  // leads into this key
};

struct Track {
    /// The last key at or before `time`, else the first.
    const Key& KeyAt(float time) const;
    ChannelValue ValueAt(float time) const;

    std::size_t target = 0;
    Channel channel = Channel::Position;
    std::vector<Key> keys;  // never empty, by time
};

struct ClipEvent {
    enum class Kind { Call, Emit, StopEmitting };

    Kind kind = Kind::Call;
    float time = 0;
    std::string call;
    std::string argument;
    std::size_t target = 0;
};

struct Clip {
    std::string name;
    std::vector<std::string> triggers;
    float length = 0;
    float blend = 0;
    bool loop = false;
    std::size_t layer = 0;
    const Clip* next = nullptr;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // by time
};

/// All that one animator of a template can play. It is read once, and shared by every copy of the template.
struct ClipSet {
    /// A node that tracks or events name.
    struct Target {
        std::string path;
        std::string where;
        bool optional = true;
    };

    explicit ClipSet(const ComponentRecipe& recipe);
    ClipSet(const ClipSet&) = delete;

    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips;
    std::vector<Target> targets;
    std::vector<std::string> layers;
    std::vector<const Clip*> startClips;
};

}  // namespace engine
