#pragma once

#include "core/dialogs/dialog.h"

/// The music and sound switches, the privacy policy and, during a level, the ways back to the map and to a fresh start.
class OptionsDialog final : public Dialog {
public:
    void Init();

private:
    void Load(const Properties& properties) override;
    void Awake() override;

    void InitScrenMode();
    void InitButtons();
    void InitLabels();
    void InitVersionStr();
    void InitSpacingRoot();
    /// Every button clicks before it acts, so switching the sounds off is heard and switching them on is not.
    void Wire(Ref<Button> button, void (OptionsDialog::*action)());

    void Close();
    void ToggleMusic();
    void ToggleSounds();
    void ToggleFullScreen();
    void OpenPrivacyPolicy();
    void LeaveToMap();
    void Restart();

    Ref<Button> m_buttonClose;
    Ref<Button> m_buttonMusic;
    Ref<Button> m_buttonSound;
    Ref<Button> m_buttonFullScreen;
    Ref<Button> m_buttonPrivacyPolicy;
    Ref<Button> m_buttonToMap;
    Ref<Button> m_buttonRestart;
    Ref<engine::Stack> m_rootLayout;
    Ref<Node> m_screenMode;
    Ref<Node> m_screenChecker;
    Ref<Node> m_soundChecker;
    Ref<Node> m_musicChecker;
    Ref<Text> m_labelMusic;
    Ref<Text> m_labelSounds;
};
