#pragma once

#include "engine/prelude.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Plays the themes in a shuffled cycle, and named pieces for the story. It lives on the application object for the
/// whole run. One fade runs at a time: a new one cancels the last, and its completion with it.
class MusicManager final : public Component {
public:
    /// None until the first frame after start-up.
    static inline Ref<MusicManager> m_instance;

    /// Starts the cycle, unless music is off.
    void StartMusic();
    /// The next theme of the cycle; never the one before.
    void PlayMusic();
    /// Plays the piece at that resource path, after which the cycle goes on. Gives none when music is off.
    Ref<AudioSource> PlayMusicByName(std::string_view musicName);
    void StopMusic();
    bool IsPlaying() const { return m_audioClipTime > 0; }

    void FadeDownMusicVolume(std::function<void()> onComplete, float time);
    /// Up to the profile's music volume.
    void FadeUpMusicVolume(float time);
    void SetVolume(float volumeValue);

    std::string m_playedMusicFileName;  // the last theme of the cycle

private:
    enum class Fade { None, Up, Down };

    void Update() override;
    void Init();
    void InitPossibleMusicTracks();
    void BuildShuffledMusicFileNames();
    void StartFade(Fade fade, float time, std::function<void()> onComplete);
    void ResumeCancelledFade();

    Ref<AudioSource> m_audioSourse;
    std::vector<std::string> m_allMusicFileNames;
    std::vector<std::string> m_usedMusicFileNames;  // the rest of the cycle
    float m_audioClipTime = 0;
    bool m_needStartNewTrack = true;
    Tween m_fadeTween;
    Fade m_fade = Fade::None;
};
