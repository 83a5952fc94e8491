#pragma once

#include "engine/component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One voice that plays a sound or a piece of music.
///
/// It keeps time by the clip's length and the unscaled frame times, so it answers the same with and without a sound
/// device. It counts as playing from `Play` on, also during the delay.
class AudioSource final : public Component {
public:
    /// The resource path of its clip, such as "sounds/heart".
    const std::string& Clip() const { return m_clip; }
    /// Stops what it plays.
    void SetClip(std::string_view path);
    bool IsLooping() const { return m_loop; }
    /// Holds from the next `Play` on.
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    /// Starts from the beginning. A missing clip is reported and plays nothing.
    void Play(float delay = 0);
    void Stop();
    bool IsPlaying() const;

private:
    void Update() override;
    void OnDestroy() override { Stop(); }
    void StartVoice();

    std::string m_clip;
    float m_volume = 1;
    bool m_loop = false;
    std::optional<double> m_dueAt;
    double m_endsAt = 0;
    std::optional<std::uint64_t> m_voice;
};

}  // namespace engine
