#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

/// Plays sound effects by name, on a pool of sources. It lives on the application object for the whole run.
class SoundsManager final : public Component {
public:
    /// None until the first frame after start-up.
    static inline Ref<SoundsManager> m_instance;

    /// Plays "sounds/" + `soundName`, and gives the source it plays on. Gives none when sounds are off, when four
    /// copies are playing already, or when the pool is busy.
    Ref<AudioSource> PlaySound(std::string_view soundName, float delay = 0, bool needLoop = false);
    /// Counts by file name, so a name with a folder in it always gives 0.
    int GetPlayedSoundCount(std::string_view name) const;
    void StopLoopSound();
    /// Fades a playing source to silence and stops it. Unlike a tween, this outlasts a scene change.
    void FadeOut(Ref<AudioSource> source, float seconds);
    void SetVolume(float volumeValue);

private:
    struct Voice {
        Ref<AudioSource> source;
        float fadePerSecond = 0;
    };

    void Update() override;
    void Init();
    Voice* GetFreeAudioSource();

    std::vector<Voice> m_audioSourses;
    float m_volume = 1;
};

/// `SoundsManager::PlaySound`, or nothing before the player is ready.
Ref<AudioSource> PlaySound(std::string_view soundName, float delay = 0, bool needLoop = false);

inline constexpr std::string_view kButtonClickSound = "button_click";
