/*
 * Plays the themes in shuffled order, one after another, each faded in from silence. `Update()`
 * drives it: it sets the player up once the application is ready, counts `m_audioClipTime` down,
 * and calls `StartMusic()` when a theme has run out. `m_needStartNewTrack` holds that last step
 * back while the first theme is being prepared. All fades go through `StartFade`, and `m_fade`
 * remembers the running one so that it can be taken up again if its tween is cancelled.
 */
#include "core/audio/music_manager.h"

#include "core/core.h"

#include <optional>
#include <utility>

REGISTER_COMPONENT(MusicManager);

namespace {

constexpr int kThemeCount = 16;
constexpr float kFadeInTime = 5;
constexpr float kSilenceBeforeFirstTheme = 1;

}  // namespace

void MusicManager::StartMusic() {
    if (!Globals.gNeedPlayMusic) {
        return;
    }
    if (m_playedMusicFileName.empty()) {
        // The clip time is still 0 here, so without this `Update()` would restart the opening
        // silence every frame and the first theme would never come.
        m_needStartNewTrack = false;
        FadeDownMusicVolume([this] { PlayMusic(); }, kSilenceBeforeFirstTheme);
    } else {
        PlayMusic();
    }
}

void MusicManager::PlayMusic() {
    const std::string previous = m_playedMusicFileName;
    // A fresh shuffle may begin with the theme that has just ended. It is then taken off the list
    // and the next one plays, so no theme follows itself.
    while (m_playedMusicFileName == previous) {
        if (m_usedMusicFileNames.empty()) {
            BuildShuffledMusicFileNames();
        }
        m_playedMusicFileName = m_usedMusicFileNames.front();
        m_usedMusicFileNames.erase(m_usedMusicFileNames.begin());
    }
    PlayMusicByName(m_playedMusicFileName);
}

Ref<AudioSource> MusicManager::PlayMusicByName(std::string_view musicName) {
    if (musicName.empty() || !Globals.gNeedPlayMusic) {
        return {};
    }
    const std::optional<float> length = Resources::AudioLength(musicName);
    // Without a clip the flag goes down, so `Update()` doesn't ask for another theme on the next
    // frame.
    m_needStartNewTrack = myassert(length.has_value(), musicName);
    if (!length) {
        return {};
    }
    m_audioClipTime = *length;
    m_audioSourse->SetClip(musicName);
    // `StartFade` begins at the current volume, so it has to be 0 for the theme to rise from
    // silence.
    m_audioSourse->SetVolume(0);
    m_audioSourse->Play();
    FadeUpMusicVolume(kFadeInTime);
    return m_audioSourse;
}

void MusicManager::StopMusic() {
    m_audioSourse->Stop();
}

void MusicManager::FadeDownMusicVolume(std::function<void()> onComplete, float time) {
    StartFade(Fade::Down, time, std::move(onComplete));
}

void MusicManager::FadeUpMusicVolume(float time) {
    if (Globals.gNeedPlayMusic) {
        StartFade(Fade::Up, time, {});
    }
}

void MusicManager::SetVolume(float volumeValue) {
    m_audioSourse->SetVolume(volumeValue);
}

void MusicManager::Update() {
    if (!Globals.gGameApp || !App().Inited()) {
        return;
    }
    // Setting up waits until here because the starting volume comes from the loaded profile.
    if (!m_instance) {
        Init();
    }
    const Ref<BaseBoard> board = CurrentBoard();
    if (!board || board->Type() == BoardType::LOADING_BOARD) {
        return;
    }
    // A fade that completes sets `m_fade` to `None`, so a fade still noted without a running tween
    // must have been cancelled.
    if (m_fade != Fade::None && !m_fadeTween.IsRunning()) {
        ResumeCancelledFade();
    }
    // Stopping at exactly 0 is what lets the next line test for equality.
    m_audioClipTime = CommonFunctions::ClampDown(m_audioClipTime - Time::Delta(), 0);
    if (m_audioClipTime == 0 && m_needStartNewTrack) {
        StartMusic();
    }
}

void MusicManager::Init() {
    m_instance = this;
    m_audioSourse = node()->Add<AudioSource>();
    SetVolume(Profile().m_musicVolume);
    InitPossibleMusicTracks();
}

void MusicManager::InitPossibleMusicTracks() {
    for (int theme = 1; theme <= kThemeCount; ++theme) {
        m_allMusicFileNames.push_back(Format("music/theme_{0}", theme));
    }
}

void MusicManager::BuildShuffledMusicFileNames() {
    m_usedMusicFileNames = CommonFunctions::ShuffleList(m_allMusicFileNames);
}

void MusicManager::StartFade(Fade fade, float time, std::function<void()> onComplete) {
    // Two tweens at once would both write the volume. The action of the old fade is dropped with
    // it.
    m_fadeTween.Cancel();
    m_fade = fade;
    const float target = fade == Fade::Up ? Profile().m_musicVolume : 0;
    m_fadeTween = Tween::Value(this, m_audioSourse->Volume(), target, time, [this](float v) { SetVolume(v); });
    m_fadeTween.OnComplete([this, then = std::move(onComplete)] {
        // State is reset before `then` runs, because `then` may start the next fade: `PlayMusic`
        // sets `m_fade` to `Up` and sets the track flag, and both must last.
        m_fade = Fade::None;
        m_needStartNewTrack = true;  // also when this fade replaced the one that leads to the first theme
        if (then) {
            then();
        }
    });
}

/// A scene change cancels every tween. The music must not be left half loud by that, nor playing when it is off.
void MusicManager::ResumeCancelledFade() {
    constexpr float kTime = 1;
    // The cancelled fade's own action is lost. If it led to the first theme, the end of this fade
    // raises the track flag and `Update()` calls `StartMusic()` again.
    if (Globals.gNeedPlayMusic) {
        FadeUpMusicVolume(kTime);
    } else {
        FadeDownMusicVolume([this] { StopMusic(); }, kTime);
    }
}
