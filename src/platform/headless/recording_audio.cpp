/*
 * Imitates playback with times alone: `Play` appends a voice with the moment at which it ends, and
 * the other methods compare that with the clock. Voices are never removed, so an id stays good as
 * an index plus one.
 */
#include "platform/headless/recording_audio.h"

#include "platform/clock.h"

#include <limits>

namespace platform {

std::vector<std::string> RecordingAudio::Playing() const {
    std::vector<std::string> paths;
    for (const Voice& voice : m_played)
        if (voice.endsAt > m_clock.NowMilliseconds())
            paths.push_back(voice.path);
    return paths;
}

void RecordingAudio::StopAll() {
    for (VoiceId voice = 1; voice <= m_played.size(); ++voice)
        Stop(voice);
}

VoiceId RecordingAudio::Play(std::string_view path, PlayOptions options) {
    const auto length = ClipLength(path);
    if (!length)
        return kNoVoice;
    const std::int64_t now = m_clock.NowMilliseconds();
    // A clip of 1.5 seconds ends 1500 milliseconds from now; a looping one lasts until it is
    // stopped.
    const std::int64_t end =
        options.loop ? std::numeric_limits<std::int64_t>::max() : now + static_cast<std::int64_t>(*length * 1000);
    m_played.push_back({std::string(path), options.loop, options.volume, now, end});
    if (ClipLengths::IsMusic(path)) {
        // One music track plays at a time. For the first there is nothing to stop, and `Stop`
        // ignores `kNoVoice`.
        Stop(m_music);
        m_music = m_played.size();
    }
    return m_played.size();
}

void RecordingAudio::Stop(VoiceId voice) {
    // Without this test, stopping a finished voice would move its end to a later time.
    if (IsPlaying(voice))
        m_played[voice - 1].endsAt = m_clock.NowMilliseconds();
}

void RecordingAudio::SetVolume(VoiceId voice, float volume) {
    if (IsPlaying(voice))
        m_played[voice - 1].volume = volume;
}

bool RecordingAudio::IsPlaying(VoiceId voice) const {
    return voice != kNoVoice && voice <= m_played.size() && m_played[voice - 1].endsAt > m_clock.NowMilliseconds();
}

}  // namespace platform
