/*
 * Fills the options window and carries out its buttons. Load fetches the widgets, and Init, which
 * nothing in this class calls, has to come after it because it uses them. Music and sound keep
 * their state in Globals and save the profile after each switch, while full screen lives in a
 * profile flag. LeaveToMap and Restart pass the scene change to the current board and then hide
 * the dialog.
 */
#include "core/dialogs/options_dialog.h"

#include "core/audio/music_manager.h"
#include "core/core.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/system.h"

REGISTER_COMPONENT(OptionsDialog);

using namespace CommonFunctions;

namespace {

constexpr int kMusicTextId = 608;
constexpr int kSoundsTextId = 609;
constexpr int kPrivacyPolicyTextId = 3201;
constexpr float kRowSpacing = 20;
constexpr float kMusicFadeTime = 1;
constexpr float kStoreDelay = 1;

}  // namespace

void OptionsDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("close", m_buttonClose);
    properties.Read("music", m_buttonMusic);
    properties.Read("music-tick", m_musicChecker);
    properties.Read("music-label", m_labelMusic);
    properties.Read("sound", m_buttonSound);
    properties.Read("sound-tick", m_soundChecker);
    properties.Read("sound-label", m_labelSounds);
    properties.Read("screen-row", m_screenMode);
    properties.Read("screen", m_buttonFullScreen);
    properties.Read("screen-tick", m_screenChecker);
    properties.Read("privacy", m_buttonPrivacyPolicy);
    properties.Read("to-map", m_buttonToMap);
    properties.Read("restart", m_buttonRestart);
    properties.Read("rows", m_rootLayout);
}

void OptionsDialog::Awake() {
    m_dialogType = DialogTypes::OPTIONS_DIALOG;
}

void OptionsDialog::Init() {
    InitScrenMode();
    InitButtons();
    InitLabels();
    InitVersionStr();
    InitSpacingRoot();
}

/// The full-screen switch is not offered to players.
void OptionsDialog::InitScrenMode() {
    m_screenMode->SetActive(false);
}

void OptionsDialog::InitButtons() {
    Wire(m_buttonClose, &OptionsDialog::Close);
    Wire(m_buttonMusic, &OptionsDialog::ToggleMusic);
    Wire(m_buttonSound, &OptionsDialog::ToggleSounds);
    Wire(m_buttonFullScreen, &OptionsDialog::ToggleFullScreen);
    Wire(m_buttonPrivacyPolicy, &OptionsDialog::OpenPrivacyPolicy);
    Wire(m_buttonToMap, &OptionsDialog::LeaveToMap);
    Wire(m_buttonRestart, &OptionsDialog::Restart);

    // The two share a row, which the column closes up when it is hidden.
    m_buttonToMap->node()->Parent()->SetActive(CurrentBoard()->Type() == BoardType::GAME_BOARD);
    // The ticks are read from the current state here, and afterwards each toggle keeps its own up
    // to date.
    m_musicChecker->SetActive(Globals.gNeedPlayMusic);
    m_soundChecker->SetActive(Globals.gNeedPlaySounds);
    m_screenChecker->SetActive(Profile().IsFullScreen());
}

void OptionsDialog::InitLabels() {
    SetLabelText(m_labelMusic, kMusicTextId);
    SetLabelText(m_labelSounds, kSoundsTextId);
    SetButtonTextLabel(m_buttonPrivacyPolicy, kPrivacyPolicyTextId);
}

void OptionsDialog::InitVersionStr() {
    // This label is looked up by name and may be absent, in which case no version is shown.
    if (const Ref<Text> label = node()->Get<Text>("label_version")) {
        label->SetText("Ver. " + engine::Device().system.ApplicationVersion());
    }
}

void OptionsDialog::InitSpacingRoot() {
    m_rootLayout->SetSpacing(kRowSpacing);
}

// Taking a member function lets all the buttons share one wrapper, which adds the click sound.
void OptionsDialog::Wire(Ref<Button> button, void (OptionsDialog::*action)()) {
    WireButton(button, [this, action] {
        PlaySound(kButtonClickSound);
        (this->*action)();
    });
}

void OptionsDialog::Close() {
    HideDialog();
}

void OptionsDialog::ToggleMusic() {
    Globals.gNeedPlayMusic = !Globals.gNeedPlayMusic;
    m_musicChecker->SetActive(Globals.gNeedPlayMusic);
    const Ref<MusicManager> music = MusicManager::m_instance;
    if (Globals.gNeedPlayMusic) {
        music->StartMusic();
    } else {
        // The music stops only after fading for a second. The callback holds the manager and not
        // this dialog, so closing the window meanwhile does no harm.
        music->FadeDownMusicVolume([music] { music->StopMusic(); }, kMusicFadeTime);
    }
    Profile().Save(true);
}

void OptionsDialog::ToggleSounds() {
    Globals.gNeedPlaySounds = !Globals.gNeedPlaySounds;
    m_soundChecker->SetActive(Globals.gNeedPlaySounds);
    // Clearing the switch does not end a loop that is already playing, so it is stopped here.
    if (!Globals.gNeedPlaySounds) {
        SoundsManager::m_instance->StopLoopSound();
    }
    Profile().Save(true);
}

void OptionsDialog::ToggleFullScreen() {
    Profile().SetFlagByName(Flag::kFullScreen, Profile().IsFullScreen() ? "False" : "True");
    // The tick is read back from the profile, so it shows what was stored.
    m_screenChecker->SetActive(Profile().IsFullScreen());
}

void OptionsDialog::OpenPrivacyPolicy() {
    engine::Device().system.OpenLink(engine::Device().configuration.privacyPolicyAddress);
}

void OptionsDialog::LeaveToMap() {
    SoundsManager::m_instance->StopLoopSound();
    CurrentBoard()->StartLoadScene(kMapScene);
    HideDialog();
}

void OptionsDialog::Restart() {
    // With no hearts left, the store opens and this dialog only steps aside, to return when the
    // next dialog is removed. The store's delay of 1 s lets the default slide out, over after 0.7
    // s, finish first.
    if (!Profile().IsHaveHearts()) {
        CurrentBoard()->StartStoreDialog("StoreHeartsDialog", kStoreDelay);
        HideDialog({.needRemove = false});
        return;
    }
    // A restart costs one heart unless unlimited time is running: with 3 hearts and the timer at
    // 0, 2 remain; with 60 seconds left on it, all 3 do.
    if (Globals.gUnlimitedHeartsTime <= 0) {
        Profile().IncHeartsCount(-1, true);
    }
    CurrentBoard()->RestartGameBoard();
    HideDialog();
}
