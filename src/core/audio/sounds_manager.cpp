/*
 * Plays effects on a fixed pool of sources, made once when the application is ready. A request
 * passes the sound switch, the copy limit and the clip check before it takes an idle source, whose
 * volume, clip and loop switch are then set afresh. Fades are kept as a rate beside each source
 * and stepped in `Update`.
 */
#include "core/audio/sounds_manager.h"

#include "core/core.h"
#include "core/expected_assertions.h"

#include <algorithm>
#include <string>

REGISTER_COMPONENT(SoundsManager);

namespace {

constexpr int kPoolSize = 24;
constexpr int kMaxCopies = 4;

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path comes back.
// "sounds/button_click" gives "button_click".
std::string_view FileName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

Ref<AudioSource> PlaySound(std::string_view soundName, float delay, bool needLoop) {
    return SoundsManager::m_instance ? SoundsManager::m_instance->PlaySound(soundName, delay, needLoop) : nullptr;
}

Ref<AudioSource> SoundsManager::PlaySound(std::string_view soundName, float delay, bool needLoop) {
    if (!Globals.gNeedPlaySounds || GetPlayedSoundCount(soundName) >= kMaxCopies) {
        return {};
    }
    const std::string clip = Format("sounds/{0}", soundName);
    if (!Resources::AudioLength(clip)) {
        myassert(false, Format("{0}sound not found", soundName));
        return {};
    }
    Voice* voice = GetFreeAudioSource();
    if (!myassert(voice != nullptr, ExpectedAssertion::AllSoundSourcesBusy)) {
        return {};
    }

    // The source starts a new life: nothing that was meant for its last sound may reach this one.
    if (Globals.gPlayedLoopedLockerSound == voice->source) {
        Globals.gPlayedLoopedLockerSound = {};
    }
    // A rate left from a fade whose sound ended early would go on in `Update` and silence the new
    // sound.
    voice->fadePerSecond = 0;
    // A fade lowers the source's own volume, so the common one has to be put back.
    voice->source->SetVolume(m_volume);

    voice->source->SetClip(clip);
    voice->source->SetLoop(needLoop);
    voice->source->Play(std::max(delay, 0.0f));
    return voice->source;
}

int SoundsManager::GetPlayedSoundCount(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(m_audioSourses, [&](const Voice& voice) {
        return voice.source->IsPlaying() && FileName(voice.source->Clip()) == name;
    }));
}

void SoundsManager::StopLoopSound() {
    for (const Voice& voice : m_audioSourses) {
        if (voice.source->IsLooping()) {
            voice.source->Stop();
        }
    }
}

void SoundsManager::FadeOut(Ref<AudioSource> source, float seconds) {
    const auto voice = std::ranges::find(m_audioSourses, source, &Voice::source);
    if (voice == m_audioSourses.end()) {
        return;
    }
    if (source->Volume() > 0 && seconds > 0) {
        // A rate per second ends the fade on time from any starting level: 0.5 over 2 seconds
        // falls by 0.25 a second.
        voice->fadePerSecond = source->Volume() / seconds;
    } else {
        // With no time to fade in, the division above can't be made, and a silent source would get
        // a rate of 0, which `Update` takes for no fade.
        source->Stop();
    }
}

void SoundsManager::SetVolume(float volumeValue) {
    m_volume = volumeValue;
    for (const Voice& voice : m_audioSourses) {
        voice.source->SetVolume(volumeValue);
    }
}

void SoundsManager::Update() {
    // `Init` sets `m_instance`, which keeps the pool from being built again on the next frame.
    if (!m_instance && Globals.gGameApp && App().Inited()) {
        Init();
    }
    for (Voice& voice : m_audioSourses) {
        if (voice.fadePerSecond > 0) {
            // The clamp makes the volume land on exactly 0, which the test below waits for.
            voice.source->SetVolume(std::max(voice.source->Volume() - voice.fadePerSecond * Time::Delta(), 0.0f));
            if (voice.source->Volume() == 0) {
                voice.source->Stop();
                voice.fadePerSecond = 0;
            }
        }
    }
}

void SoundsManager::Init() {
    m_instance = this;
    for (int i = 0; i < kPoolSize; ++i) {
        m_audioSourses.push_back({node()->Add<AudioSource>()});
    }
    // Comes after the pool is filled, so that the profile's volume reaches the new sources too.
    SetVolume(Profile().m_soundsVolume);
}

// The pointer leads into the vector, so it holds only while the pool doesn't grow; after `Init` it
// doesn't.
SoundsManager::Voice* SoundsManager::GetFreeAudioSource() {
    const auto free = std::ranges::find_if(m_audioSourses, [](const Voice& v) { return !v.source->IsPlaying(); });
    return free == m_audioSourses.end() ? nullptr : &*free;
}
