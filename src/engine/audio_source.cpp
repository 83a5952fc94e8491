/*
 * Playback is kept as two times on the unscaled clock: when the voice is due and when the clip
 * ends. `Play` sets both and `Update` starts the voice once it is due, while `IsPlaying` looks at
 * the end time alone.
 */
#include "engine/audio_source.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/text_utils.h"
#include "engine/world.h"
#include "platform/audio.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

void AudioSource::SetClip(std::string_view path) {
    Stop();
    m_clip = path;
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice) {
        Device().audio.SetVolume(*m_voice, m_volume);
    }
}

void AudioSource::Play(float delay) {
    Stop();
    const std::optional<float> length = Resources::AudioLength(m_clip);
    if (!length) {
        ReportError(Format("there is no audio clip \"{0}\"", m_clip));
        return;
    }
    m_dueAt = World::Current().UnscaledNow() + static_cast<double>(std::max(delay, 0.0f));
    // A clip of 2 seconds played at time 10 with a delay of 1 is due at 11 and ends at 13.
    m_endsAt = m_loop ? std::numeric_limits<double>::infinity() : *m_dueAt + static_cast<double>(*length);
    // Without a delay the voice starts here, not a frame later.
    Update();
}

void AudioSource::Stop() {
    if (m_voice) {
        Device().audio.Stop(*std::exchange(m_voice, std::nullopt));
    }
    m_dueAt.reset();
    m_endsAt = 0;
}

bool AudioSource::IsPlaying() const {
    return World::Current().UnscaledNow() < m_endsAt;
}

void AudioSource::Update() {
    if (m_dueAt && World::Current().UnscaledNow() >= *m_dueAt) {
        StartVoice();
    }
}

void AudioSource::StartVoice() {
    m_dueAt.reset();
    m_voice = Device().audio.Play(m_clip, {.loop = m_loop, .volume = m_volume});
}

}  // namespace engine
