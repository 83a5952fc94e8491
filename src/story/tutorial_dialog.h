#pragma once

#include "core/dialogs/dialog.h"
#include "story/arrows.h"
#include "story/tutorial_script.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// The small panel in which Orrin explains things: a tutorial script step by step, or one message with an OK button.
///
/// While it is open the table takes no presses of its own. A step lets through the one press that it asks for, and only
/// while no other dialog lies above. A step whose press can't be made shows OK instead, so the player is never stuck.
/// The opener fills the public fields in the frame it opens the dialog; the functions below the class do that.
class TutorialDialog final : public Dialog {
public:
    /// None for a message, and after the last step.
    const TutorialInfo* CurrentStep() const;
    /// Its message or its current step is in full view.
    bool IsReadable() const;
    const std::vector<Ref<Node>>& ArrowObjects() const { return m_arrows.Objects(); }

    std::string m_tutorialXML;  // the script's name
    Vec2 m_createPosition;      // unless zero, where the panel stands for every step

    bool m_infoDlg = false;  // a message in place of a script
    int m_textId = -1;
    int m_neededStars = -1;  // above 0, it takes the place of "{0}" in the message
    bool m_needButton = false;
    bool m_needFullClose = false;  // slides off instead of fading

private:
    void Load(const Properties& properties) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void InitButtons();
    void InitBackImage();
    void InitIfInfo();
    void ShowButton(bool show);

    void StartPhrase();
    void StartNextPhrase();
    void SetArrowToIndicatedObj(const TutorialInfo& step);
    bool NeedsButton(const TutorialInfo& step) const;
    void UpdateWaiting(bool isTopmost);

    void ButtonPress();
    void UnicalActionOnClick();
    void UnicalActionOnEnd() const;

    std::vector<TutorialInfo> m_phrases;
    std::size_t m_phraseId = 0;
    bool m_needBig = false;
    Tween m_stepFade;
    bool m_isStepShown = false;  // false while the step before it fades out
    double m_openedAt = 0;
    Arrows m_arrows;

    Ref<Node> m_note;  // all that is seen
    Ref<Node> m_backSmallObject;
    Ref<Node> m_backBigObject;
    Ref<Text> m_labelInfo;
    Ref<Button> m_buttonOk;
    Ref<Node> m_buttonOkBack;
};

/// Opens the script "data/tutorial/" + `script` on the current board.
Ref<TutorialDialog> StartTutorial(std::string_view script, float delay = 0.1f);
/// The same, unless the profile has that flag, which it then gets. Gives none when the player has seen it.
Ref<TutorialDialog> StartTutorialOnce(std::string_view script, std::string_view seenFlag);
/// Slides in a text of the table with an OK button, over the dimmed board.
Ref<TutorialDialog> StartMessage(int textId, int neededStars = -1);

bool IsTutorialOpen();
