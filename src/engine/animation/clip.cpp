/*
 * Turns a component recipe's clip elements into a ClipSet, and works out what a track is worth at
 * a given time. The constructor gathers the elements first, then reads each with its own
 * ClipReader; the readers share the set's layers and targets, so a name keeps one index across
 * files. Names of following and starting clips become pointers only when all clips are stored. A
 * mistake in a template is reported with its place, and reading goes on with a fallback or without
 * the faulty part.
 */
#include "engine/animation/clip.h"

#include "engine/templates/recipe.h"
#include "engine/templates/values.h"
#include "engine/text_utils.h"
#include "engine/world.h"

#include <algorithm>

namespace engine {
namespace {

/// In the order of `Channel`.
constexpr std::array<std::string_view, 15> kChannelNames{"pos",     "x",       "y",    "angle",  "scale",
                                                         "scale-x", "scale-y", "move", "turn",   "zoom",
                                                         "alpha",   "color",   "fill", "sprite", "active"};

/// Reads the `<clip>` elements of one file into a set.
class ClipReader {
public:
    ClipReader(ClipSet& set, std::string file) : m_set(set), m_file(std::move(file)) {}

    Clip Read(const XmlElement& element) {
        CheckAttributes(element, {"name", "trigger", "length", "loop", "next", "layer", "blend"});
        Clip clip;
        clip.name = element.AttributeOr("name");
        // Without a trigger attribute the clip's own name is its trigger.
        clip.triggers = Words(element.AttributeOr("trigger", clip.name));
        clip.blend = Number(element, "blend");
        clip.layer = LayerIndex(element.AttributeOr("layer"));
        for (const XmlElement& child : element.children) {
            if (child.name == "track") {
                ReadTracks(child, clip);
            } else if (child.name == "event" || child.name == "emit") {
                clip.events.push_back(ReadEvent(child));
            } else {
                Complain(child, Format("a clip cannot hold <{0}>", child.name));
            }
        }
        // Stable, so events with the same time keep their order in the file. The check below needs
        // the order too, as it looks only at the last event.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
        // Without a length the clip ends at its last key: tracks that end at 0.4 and 0.7 give 0.7.
        // Events do not stretch it, so one at 0.9 would then be reported, though it stays in the
        // clip.
        clip.length = element.Attribute("length") ? Number(element, "length") : LastKeyTime(clip);
        // A clip of length 0 never loops, whatever the attribute says.
        clip.loop = element.AttributeOr("loop") == "1" && clip.length > 0;
        if (!clip.events.empty() && clip.events.back().time > clip.length) {
            Complain(element, "an event lies beyond the clip's end");
        }
        return clip;
    }

    void Complain(const XmlElement& element, std::string_view what) const { ReportAt(Where(m_file, element), what); }

private:
    // Relies on ReadTracks storing only tracks that have keys. Without tracks the result is 0.
    static float LastKeyTime(const Clip& clip) {
        float time = 0;
        for (const Track& track : clip.tracks) {
            time = std::max(time, track.keys.back().time);
        }
        return time;
    }

    void CheckAttributes(const XmlElement& element, std::initializer_list<std::string_view> known) const {
        for (const XmlAttribute& attribute : element.attributes) {
            if (std::ranges::find(known, attribute.name) == known.end()) {
                Complain(element, Format("<{0}> has no attribute \"{1}\"", element.name, attribute.name));
            }
        }
    }

    // A missing attribute counts as 0 without a word; an unreadable one is reported and then also
    // counts as 0.
    float Number(const XmlElement& element, std::string_view name) const {
        const std::optional<float> value = ParseFloat(element.AttributeOr(name, "0"));
        if (!value) {
            Complain(element, Format("\"{0}\" is not a number", name));
        }
        return value.value_or(0);
    }

    // Finds the layer by name or appends it. In both cases the index is valid on return, because a
    // new entry lands exactly at the old size.
    std::size_t LayerIndex(const std::string& name) {
        const std::size_t index = std::ranges::find(m_set.layers, name) - m_set.layers.begin();
        if (index == m_set.layers.size()) {
            m_set.layers.push_back(name);
        }
        return index;
    }

    std::size_t TargetIndex(const XmlElement& element) {
        const std::string path = element.AttributeOr("node", ".");
        const std::size_t index =
            std::ranges::find(m_set.targets, path, &ClipSet::Target::path) - m_set.targets.begin();
        if (index == m_set.targets.size()) {
            m_set.targets.push_back({path, Where(m_file, element)});
        }
        // A target stays optional only while every element that names it says so: one track with
        // optional="1" and another without it make the node required.
        m_set.targets[index].optional &= element.AttributeOr("optional") == "1";
        return index;
    }

    // A call leaves the target at 0, which is also a real index, so look at the kind before using
    // it.
    ClipEvent ReadEvent(const XmlElement& element) {
        ClipEvent event;
        event.time = Number(element, "at");
        if (element.name == "emit") {
            CheckAttributes(element, {"at", "node", "stop", "optional"});
            event.kind = element.AttributeOr("stop") == "1" ? ClipEvent::Kind::StopEmitting : ClipEvent::Kind::Emit;
            event.target = TargetIndex(element);
        } else {
            CheckAttributes(element, {"at", "call", "arg"});
            event.call = element.AttributeOr("call");
            event.argument = element.AttributeOr("arg");
        }
        return event;
    }

    // Makes one track for each attribute that names a channel, so x and alpha on one element give
    // two tracks with the same target and default ease. An unknown ease falls back to linear, a
    // missing one to in-out-sine.
    void ReadTracks(const XmlElement& element, Clip& clip) {
        const std::optional<Ease> ease = ParseEase(element.AttributeOr("ease", "in-out-sine"));
        if (!ease) {
            Complain(element, "unknown ease");
        }
        for (const auto& [name, value] : element.attributes) {
            const auto channel = std::ranges::find(kChannelNames, name);
            if (channel != kChannelNames.end()) {
                // The position in kChannelNames is cast straight to Channel, so the two lists must
                // change together: "color" is at 11, as is Tint.
                Track track{TargetIndex(element), static_cast<Channel>(channel - kChannelNames.begin()), {}};
                if (ReadKeys(value, ease.value_or(Ease::Linear), track)) {
                    clip.tracks.push_back(std::move(track));
                } else {
                    Complain(element, Format("cannot read the keys {0}=\"{1}\"", name, value));
                }
            } else if (name != "node" && name != "ease" && name != "optional") {
                Complain(element, Format("a track has no property \"{0}\"", name));
            }
        }
    }

    static bool ReadKeys(std::string_view text, Ease ease, Track& track) {
        for (const std::string& piece : Split(text, ';')) {
            // Lets a list end with a semicolon.
            if (Trim(piece).empty()) {
                continue;
            }
            const std::optional<Key> key = ReadKey(piece, ease, track.channel);
            // Equal times are allowed and make a jump: with "0: 0; 1: 5; 1: 9" the value runs
            // towards 5 and is 9 from time 1 on. A step back in time rejects the whole track.
            if (!key || (!track.keys.empty() && key->time < track.keys.back().time)) {
                return false;
            }
            track.keys.push_back(*key);
        }
        return !track.keys.empty();
    }

    /// "time: value [ease]"
    static std::optional<Key> ReadKey(std::string_view text, Ease ease, Channel channel) {
        const std::vector<std::string> halves = Split(text, ':');
        const std::optional<float> time = ParseFloat(halves.front());
        std::vector<std::string> words = Words(halves.back());
        if (halves.size() != 2 || !time || words.empty()) {
            return std::nullopt;
        }
        Key key{*time, {}, {}, ease};
        // A last word that spells an ease belongs to the key, not to its value: "0.5: 10 20
        // out-back" gives the value "10 20" with its own ease in place of the track's.
        if (const std::optional<Ease> own = ParseEase(words.back())) {
            key.ease = *own;
            words.pop_back();
        }
        const std::string value = Join(words, " ");
        if (channel == Channel::Sprite) {
            key.sprite = Sprite::Find(value);
            return key.sprite ? std::optional(key) : std::nullopt;
        }
        if (channel == Channel::Tint) {
            const std::optional<Color> color = ParseColor(value);
            key.value = color ? ChannelValue{color->r, color->g, color->b, color->a} : ChannelValue{};
            return color ? std::optional(key) : std::nullopt;
        }
        // All remaining channels are read as a pair, and the last two numbers stay 0.
        const std::optional<Vec2> pair = ParseVec2(value);
        key.value = pair ? ChannelValue{pair->x, pair->y} : ChannelValue{};
        return pair ? std::optional(key) : std::nullopt;
    }

    ClipSet& m_set;
    std::string m_file;
};

/// The recipe's `<clip>` elements and those of the files it names, without the ones that a later clip replaces.
std::vector<SourcedElement> GatherClips(const ComponentRecipe& recipe) {
    std::vector<SourcedElement> elements;
    const auto add = [&](const SourcedElement& clip) {
        // A later clip drops the earlier one of the same name and goes to the end of the list, so
        // names are unique afterwards.
        std::erase_if(elements, [&](const SourcedElement& earlier) {
            return earlier.element.AttributeOr("name") == clip.element.AttributeOr("name");
        });
        elements.push_back(clip);
    };
    for (const std::string& path : Words(recipe.element.AttributeOr("clips"))) {
        const std::string file = TemplateFile(path);
        if (const XmlElement* library = World::Current().templates().documents().Read(file, recipe.where)) {
            for (const XmlElement& clip : library->children) {
                add({file, clip});
            }
        }
    }
    // The recipe's own clips come last, so they win over those from the files.
    std::ranges::for_each(recipe.children, add);
    return elements;
}

}  // namespace

ChannelValue Lerp(const ChannelValue& from, const ChannelValue& to, float share) {
    return {Lerp(from[0], to[0], share), Lerp(from[1], to[1], share), Lerp(from[2], to[2], share),
            Lerp(from[3], to[3], share)};
}

const Key& Track::KeyAt(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return after == keys.begin() ? *after : *(after - 1);
}

ChannelValue Track::ValueAt(float time) const {
    const Key& key = KeyAt(time);
    // Before the first key and from the last one on, the value holds still. This also ensures that
    // a next key exists below.
    if (&key == &keys.back() || time <= key.time) {
        return key.value;
    }
    const Key& next = *(&key + 1);
    // The next key lies after the time and this one before it, so the divisor is above 0 even
    // where keys share a time. With linear keys 0 at 0 and 10 at 2, time 0.5 gives share 0.25 and
    // value 2.5.
    return Lerp(key.value, next.value, Eased(next.ease, (time - key.time) / (next.time - key.time)));
}

ClipSet::ClipSet(const ComponentRecipe& recipe) {
    const std::vector<SourcedElement> elements = GatherClips(recipe);
    for (const auto& [file, element] : elements) {
        clips.push_back(ClipReader(*this, file).Read(element));
    }
    const auto require = [&](const std::string& name, const std::string& where) {
        const Clip* clip = Find(name);
        if (!clip) {
            ReportAt(where, Format("there is no clip \"{0}\"", name));
        }
        return clip;
    };
    // Must wait until every clip is stored, since a growing vector would move the clips and leave
    // these pointers dangling. It also lets a clip name a later one. Entry i of both lists is the
    // same clip.
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (const std::string* next = elements[i].element.Attribute("next"); next && !next->empty()) {
            clips[i].next = require(*next, Where(elements[i].file, elements[i].element));
        }
    }
    for (const std::string& name : Words(recipe.element.AttributeOr("start"))) {
        if (const Clip* clip = require(name, recipe.where)) {
            startClips.push_back(clip);
        }
    }
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
