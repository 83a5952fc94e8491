/*
 * Plays clips through SDL_mixer, with one music track at a time and effects on a fixed set of
 * channels. Play checks that the clip is known, then hands it to the music or the effect path, and
 * both draw their ids from the same counter. Stop, SetVolume and IsPlaying turn an id back into
 * the music or a channel, and do nothing for one that has since been replaced.
 */
#include "platform/sdl/sdl_audio.h"

#include "platform/assets.h"
#include "platform/log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside are clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

// The stream reads the bytes where they lie, so they must outlive whatever still reads from it.
SDL_RWops* Stream(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

SdlAudio::SdlAudio(const Assets& assets) : m_assets(assets), m_lengths(assets) {
    m_open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (m_open)
        Mix_AllocateChannels(kChannels);
    else
        Warn("there is no sound device; playing in silence");
}

SdlAudio::~SdlAudio() {
    // Music and effects must be freed while the mixer is still open, so this cannot be left to the
    // members' own destruction.
    m_music.reset();
    m_effects.clear();
    if (m_open)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::SetPaused(bool paused) {
    if (!m_open || paused == m_paused)
        return;
    m_paused = paused;
    (paused ? Mix_Pause : Mix_Resume)(-1);
    (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

VoiceId SdlAudio::Play(std::string_view path, PlayOptions options) {
    if (!ClipLength(path))
        return kNoVoice;
    // Without a device a known clip still gets a fresh id, but IsPlaying is false for it from the
    // start.
    if (!m_open)
        return ++m_lastVoice;
    return ClipLengths::IsMusic(path) ? PlayMusic(path, options) : PlayEffect(path, options);
}

VoiceId SdlAudio::PlayMusic(std::string_view path, PlayOptions options) {
    // The old music reads from m_musicBytes as it plays, so it must go before the bytes are
    // replaced.
    m_music.reset();
    m_musicBytes = m_assets.Read(ClipLengths::FileOf(path)).value_or("");
    m_music.reset(Mix_LoadMUS_RW(Stream(m_musicBytes), 1));
    Mix_VolumeMusic(MixerVolume(options.volume));
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there once
    // is 0.
    const bool started = m_music && Mix_PlayMusic(m_music.get(), options.loop ? kForever : 1) == 0;
    // A voice started during a pause is held at once, and SetPaused(false) lets it go with the
    // others.
    if (m_paused)
        Mix_PauseMusic();
    m_musicVoice = started ? ++m_lastVoice : kNoVoice;
    return m_musicVoice;
}

VoiceId SdlAudio::PlayEffect(std::string_view path, PlayOptions options) {
    Mix_Chunk* effect = Effect(path);
    // With no free channel the new effect is dropped; no playing one is cut off.
    const int channel = Mix_GroupAvailable(-1);
    if (!effect || channel < 0)
        return kNoVoice;
    Mix_Volume(channel, MixerVolume(options.volume));
    Mix_PlayChannel(channel, effect, options.loop ? kForever : 0);
    if (m_paused)
        Mix_Pause(channel);
    // Overwriting the channel's entry is what makes the id of its earlier voice stop matching.
    return m_channelVoices[channel] = ++m_lastVoice;
}

Mix_Chunk* SdlAudio::Effect(std::string_view path) {
    auto known = m_effects.find(path);
    if (known == m_effects.end()) {
        // The effect is decoded in full here, so the bytes may go afterwards. A failed load is
        // stored as null and not tried again.
        const std::string bytes = m_assets.Read(ClipLengths::FileOf(path)).value_or("");
        known = m_effects.emplace(path, Mix_LoadWAV_RW(Stream(bytes), 1)).first;
    }
    return known->second.get();
}

std::optional<int> SdlAudio::ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(m_channelVoices, voice);
    // An unused channel's entry must not be taken for a voice, so kNoVoice is refused whatever the
    // search found.
    if (voice == kNoVoice || found == m_channelVoices.end())
        return std::nullopt;
    return static_cast<int>(found - m_channelVoices.begin());
}

void SdlAudio::Stop(VoiceId voice) {
    if (IsMusic(voice))
        Mix_HaltMusic();
    else if (const auto channel = ChannelOf(voice))
        Mix_HaltChannel(*channel);
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
    if (IsMusic(voice))
        Mix_VolumeMusic(MixerVolume(volume));
    else if (const auto channel = ChannelOf(voice))
        Mix_Volume(*channel, MixerVolume(volume));
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    if (IsMusic(voice))
        return Mix_PlayingMusic() != 0;
    const auto channel = ChannelOf(voice);
    return channel && Mix_Playing(*channel) != 0;
}

}  // namespace platform
