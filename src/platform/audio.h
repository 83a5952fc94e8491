#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

/// One playing of a clip. Ids are never reused, so the id of a voice that has ended is harmless.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

/// Plays clips by resource path ("sounds/click", "music/map").
///
/// Clips under "music/" are streamed, one at a time: starting one ends the other. The rest are decoded once and kept.
/// With no sound device everything is accepted and nothing is heard, so rules go by `ClipLength`, not `IsPlaying`.
class Audio {
public:
    struct PlayOptions {
        bool loop = false;
        float volume = 1;  // 0 to 1
    };

    virtual ~Audio() = default;

    /// In seconds, or none when there is no such clip. Cheap, and the same on every device.
    virtual std::optional<float> ClipLength(std::string_view path) = 0;

    /// Gives `kNoVoice` when the clip cannot be played.
    virtual VoiceId Play(std::string_view path, PlayOptions options) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace platform
