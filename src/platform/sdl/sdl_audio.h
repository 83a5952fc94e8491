/*
 * Declares the SDL_mixer player and the state that links voice ids to what is sounding. An id
 * belongs either to m_musicVoice or to the channel whose entry in m_channelVoices holds it.
 */
#pragma once

#include "platform/audio.h"
#include "platform/clip_lengths.h"

#include <SDL_mixer.h>

#include <array>
#include <memory>

namespace platform {

/// Sound through SDL_mixer; silence when the machine has no sound device.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(const Assets& assets);
    ~SdlAudio() override;

    /// Holds every voice where it is, while the game is in the background.
    void SetPaused(bool paused);

    std::optional<float> ClipLength(std::string_view path) override { return m_lengths.Of(path); }
    VoiceId Play(std::string_view path, PlayOptions options) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    struct Deleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    // This is also the most effects that can sound at once; music does not take up a channel.
    static constexpr int kChannels = 48;

    VoiceId PlayMusic(std::string_view path, PlayOptions options);
    VoiceId PlayEffect(std::string_view path, PlayOptions options);
    Mix_Chunk* Effect(std::string_view path);
    std::optional<int> ChannelOf(VoiceId voice) const;
    // The first test matters when no music has started, as m_musicVoice is then kNoVoice too.
    bool IsMusic(VoiceId voice) const { return voice != kNoVoice && voice == m_musicVoice; }

    const Assets& m_assets;
    ClipLengths m_lengths;
    bool m_open = false;
    bool m_paused = false;
    VoiceId m_lastVoice = kNoVoice;

    // Effects stay decoded until the player is destroyed, and std::less<> allows lookup by
    // string_view without building a string.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Deleter>, std::less<>> m_effects;
    // The last voice started on each channel, which may already have ended.
    std::array<VoiceId, kChannels> m_channelVoices{};

    std::string m_musicBytes;  // decoded as it plays
    std::unique_ptr<Mix_Music, Deleter> m_music;
    VoiceId m_musicVoice = kNoVoice;
};

}  // namespace platform
