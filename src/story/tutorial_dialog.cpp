#include "story/tutorial_dialog.h"

#include "core/core.h"

REGISTER_COMPONENT(TutorialDialog);

namespace {

constexpr std::string_view kTemplate = "TutorialDialog";
constexpr int kOkText = 7;
constexpr int kLongestSmallText = 150;
constexpr float kStepFadeTime = 0.4f;

}  // namespace

Ref<TutorialDialog> StartTutorial(std::string_view script, float delay) {
    const auto dialog = CurrentBoard()->StartDialog<TutorialDialog>(kTemplate, {.delay = delay, .needFullShow = false});
    dialog->m_tutorialXML = script;
    return dialog;
}

Ref<TutorialDialog> StartTutorialOnce(std::string_view script, std::string_view seenFlag) {
    if (Profile().IsFlagYes(seenFlag)) {
        return {};
    }
    Profile().SetFlagYes(seenFlag);
    return StartTutorial(script);
}

Ref<TutorialDialog> StartMessage(int textId, int neededStars) {
    const auto dialog = CurrentBoard()->StartDialog<TutorialDialog>(kTemplate);
    dialog->m_infoDlg = true;
    dialog->m_textId = textId;
    dialog->m_neededStars = neededStars;
    dialog->m_needButton = true;
    dialog->m_needFullClose = true;
    dialog->m_needDarkAlpha = true;
    return dialog;
}

bool IsTutorialOpen() {
    return bool(App().dialogs().GetDialog(DialogTypes::TUTORIAL_DIALOG));
}

// Setting up

void TutorialDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("small", m_backSmallObject);
    properties.Read("big", m_backBigObject);
    properties.Read("ok", m_buttonOk);
    properties.Read("ok-back", m_buttonOkBack);
}

void TutorialDialog::Awake() {
    m_dialogType = DialogTypes::TUTORIAL_DIALOG;
    m_needCloseByClickOut = false;
    m_needDarkAlpha = false;
}

void TutorialDialog::Start() {
    InitButtons();
    InitBackImage();
    if (m_infoDlg) {
        InitIfInfo();
        return;
    }
    m_phrases = ReadTutorialScript(m_tutorialXML);
    if (m_phrases.empty()) {
        HideDialog({.needFullClose = false});
    }
    StartPhrase();
}

void TutorialDialog::InitButtons() {
    CommonFunctions::WireButton(m_buttonOk, [this] { ButtonPress(); });
    CommonFunctions::SetButtonTextLabel(m_buttonOk, kOkText);
    ShowButton(m_needButton);
}

void TutorialDialog::InitBackImage() {
    m_backBigObject->SetActive(m_needBig);
    m_backSmallObject->SetActive(!m_needBig);
    m_labelInfo = (m_needBig ? m_backBigObject : m_backSmallObject)->Get<Text>("label_info");
}

void TutorialDialog::InitIfInfo() {
    const std::string text = GameText(m_textId);
    m_labelInfo->SetText(m_neededStars > 0 ? Format(text, m_neededStars) : text);
}

void TutorialDialog::ShowButton(bool show) {
    m_buttonOk->node()->SetActive(show);
    m_buttonOk->SetInteractable(show);
    m_buttonOkBack->SetActive(show);
}

// The steps

const TutorialInfo* TutorialDialog::CurrentStep() const {
    return m_phraseId < m_phrases.size() ? &m_phrases[m_phraseId] : nullptr;
}

void TutorialDialog::StartPhrase() {
    const TutorialInfo* step = CurrentStep();
    if (!step) {
        return;
    }
    node()->SetLocalPosition(m_createPosition != Vec2{} ? m_createPosition : step->m_pos);
    m_needBig = m_needBig || engine::CharacterCount(step->m_text) > kLongestSmallText;
    InitBackImage();
    m_labelInfo->SetText(step->m_text);
    ShowButton(true);
}

void TutorialDialog::StartNextPhrase() {
    m_buttonOk->SetInteractable(false);
    ++m_phraseId;
    m_stepFade.Cancel();
    if (!CurrentStep()) {
        HideDialog({.needAlpha = true, .needFullClose = m_needFullClose});
        return;
    }
    PlaySound("page_turn");
    m_stepFade = Tween::Alpha(node(), 0, kStepFadeTime).OnComplete([this] {
        StartPhrase();
        m_stepFade = Tween::Alpha(node(), 1, kStepFadeTime);
    });
}

void TutorialDialog::Update() {
    Dialog::Update();
}

void TutorialDialog::ButtonPress() {
    StartNextPhrase();
}
