#pragma once

#include "platform/audio.h"
#include "platform/clip_lengths.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Clock;

/// Plays nothing and remembers what it was asked to play. Voices end by the clock it is given.
class RecordingAudio : public Audio {
public:
    struct Voice {
        std::string path;
        bool loop = false;
        float volume = 1;
        std::int64_t startedAt = 0;  // on the clock
        std::int64_t endsAt = 0;
    };

    RecordingAudio(const Assets& assets, const Clock& clock) : m_lengths(assets), m_clock(clock) {}

    /// Everything played, oldest first; the id of a voice is its place here plus one.
    const std::vector<Voice>& played() const { return m_played; }
    /// The paths of the clips that can be heard now.
    std::vector<std::string> Playing() const;
    void StopAll();

    std::optional<float> ClipLength(std::string_view path) override { return m_lengths.Of(path); }
    VoiceId Play(std::string_view path, PlayOptions options) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    ClipLengths m_lengths;
    const Clock& m_clock;
    std::vector<Voice> m_played;
    VoiceId m_music = kNoVoice;
};

}  // namespace platform
