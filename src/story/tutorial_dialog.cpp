/*
 * Runs a panel that walks through a script's steps or shows one message. The opening functions set
 * the public fields after StartDialog returns, and Start then reads them. StartPhrase lays out the
 * step at m_phraseId, and both ways of finishing it, a forwarded press or the OK button, end in
 * StartNextPhrase, which fades the panel out and calls StartPhrase again. When CurrentStep gives
 * null the dialog hides instead. Update keeps the button in step with the table and passes presses
 * on.
 */
#include "story/tutorial_dialog.h"

#include "core/core.h"
#include "table/game_board.h"
#include "table/play/energy_bottles.h"
#include "table/tutorials/tutorial_presses.h"

#include <algorithm>

REGISTER_COMPONENT(TutorialDialog);

namespace {

constexpr std::string_view kTemplate = "TutorialDialog";
constexpr int kOkText = 7;
constexpr int kLongestSmallText = 150;
constexpr float kStepFadeTime = 0.4f;
constexpr float kWaitingFadeTime = 0.25f;

/// What keeps an arrow of that size off the thing it points at.
Vec2 ArrowOffset(std::string_view indicatedObj, Vec2 size, bool isFirst) {
    if (indicatedObj == "opened_deck_card" || indicatedObj == "end_combo" || indicatedObj == "undo_button") {
        return {0, size.y / 2};
    }
    if (indicatedObj == "combo_count_label") {
        return {0, size.y / 2 + 20};
    }
    if (indicatedObj == "low_hight_cards") {
        // For an arrow of 60 by 80 the first gets (-30, -50) and any other (30, -50), so a pair
        // stands on either side.
        return {isFirst ? -size.x / 2 : size.x / 2, -(size.y / 2 + 10)};
    }
    return {};
}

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
    // The flag is set on opening, not on finishing, so a tutorial that is left halfway does not
    // open again through here.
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
    // Awake clears this field, so it has to be set after Awake has run.
    dialog->m_needDarkAlpha = true;
    return dialog;
}

bool IsTutorialOpen() {
    return bool(App().dialogs().GetDialog(DialogTypes::TUTORIAL_DIALOG));
}

// Setting up

void TutorialDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("note", m_note);
    properties.Read("small", m_backSmallObject);
    properties.Read("big", m_backBigObject);
    properties.Read("ok", m_buttonOk);
    properties.Read("ok-back", m_buttonOkBack);
}

void TutorialDialog::Awake() {
    m_dialogType = DialogTypes::TUTORIAL_DIALOG;
    m_needCloseByClickOut = false;
    m_needDarkAlpha = false;
    m_openedAt = Time::Now();
}

void TutorialDialog::Start() {
    InitButtons();
    InitBackImage();
    if (m_infoDlg) {
        // A message leaves m_phrases empty and m_isStepShown false, so Update does not touch the
        // button that InitButtons has set.
        InitIfInfo();
        return;
    }
    m_phrases = ReadTutorialScript(m_tutorialXML);
    if (m_phrases.empty()) {
        // The StartPhrase call below then does nothing, since an empty script has no current step.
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
    // Each background has a label of its own, so this must run again whenever m_needBig changes
    // and before any text is set.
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
    // The pointer leads into m_phrases, which is filled once, in Start, and so stays good from
    // then on.
    return m_phraseId < m_phrases.size() ? &m_phrases[m_phraseId] : nullptr;
}

bool TutorialDialog::IsReadable() const {
    // The exact comparison with 1 can hold because UpdateWaiting clamps the note's alpha to 1
    // instead of stopping just short of it or beyond.
    return (m_infoDlg || m_isStepShown) && m_isFullShown && !m_needRemove && m_note->AlphaInTree() == 1;
}

void TutorialDialog::StartPhrase() {
    const TutorialInfo* step = CurrentStep();
    if (!step) {
        return;
    }
    node()->SetLocalPosition(m_createPosition != Vec2{} ? m_createPosition : step->m_pos);
    // Once big, the panel stays big: after a step of 151 characters a short one keeps the large
    // background, while 150 still fits the small one.
    m_needBig = m_needBig || engine::CharacterCount(step->m_text) > kLongestSmallText;
    InitBackImage();
    m_labelInfo->SetText(step->m_text);
    ShowButton(NeedsButton(*step));
    SetArrowToIndicatedObj(*step);
    // From here on Update may ask for the current step and refresh the button.
    m_isStepShown = true;
}

void TutorialDialog::SetArrowToIndicatedObj(const TutorialInfo& step) {
    // Cleared even when this step wants no arrow, or the last step's arrows would stay.
    m_arrows.Clear();
    if (step.m_needArrow) {
        m_arrows.PointAt(step.m_indicatedObj, step.m_angles, m_note);
    }
    for (const Ref<Node>& arrow : ArrowObjects()) {
        const Vec2 offset = ArrowOffset(step.m_indicatedObj, arrow->Size(), arrow == ArrowObjects().front());
        arrow->SetPosition(arrow->Position() + offset * Globals.gNoneWideScaleCoeff);
    }
}

bool TutorialDialog::NeedsButton(const TutorialInfo& step) const {
    const Ref<GameBoard> board = GameBoard::Current();
    // Update asks this every frame while a step is shown, so OK appears as soon as the last target
    // is gone and leaves again when one returns.
    return step.m_needButton || !board || TutorialPressTargets(*board, step.m_indicatedObj).empty();
}

void TutorialDialog::StartNextPhrase() {
    m_buttonOk->SetInteractable(false);
    // ShowButton makes the button interactable again, so Update must stop calling it until the
    // next step is laid out. The id moves on at once, which means that CurrentStep gives the next
    // step while the old text still fades.
    m_isStepShown = false;
    ++m_phraseId;
    // The fade-in of the step may still be running, and two fades would pull at the same alpha.
    m_stepFade.Cancel();
    if (!CurrentStep()) {
        HideDialog({.needAlpha = true, .needFullClose = m_needFullClose});
        return;
    }
    PlaySound("page_turn");
    m_stepFade = Tween::Alpha(node(), 0, kStepFadeTime).OnComplete([this] {
        // The text, size and place change while nothing can be seen. The step counts as shown from
        // here, 0.4 seconds before the fade-in ends.
        StartPhrase();
        m_stepFade = Tween::Alpha(node(), 1, kStepFadeTime);
    });
}

void TutorialDialog::Update() {
    Dialog::Update();
    const bool isTopmost = App().dialogs().IsUpperDialog(this);
    if (!m_infoDlg) {
        UpdateWaiting(isTopmost);
    }
    if (m_isStepShown) {
        // Safe to dereference: the flag is set only after StartPhrase has found a step, and is
        // cleared before the id moves on.
        ShowButton(NeedsButton(*CurrentStep()));
    }
    // The press that opened the tutorial is not meant for it.
    if (Input::WentDown() && m_isFullShown && isTopmost && Time::Now() > m_openedAt) {
        UnicalActionOnClick();
    }
}

/// A script waits out of sight while another dialog has the player's attention.
void TutorialDialog::UpdateWaiting(bool isTopmost) {
    // A full fade takes 0.25 seconds, so a frame of 0.05 seconds changes the alpha by 0.2.
    const float change = (isTopmost ? Time::Delta() : -Time::Delta()) / kWaitingFadeTime;
    m_note->SetAlpha(std::clamp(m_note->Alpha() + change, 0.0f, 1.0f));
}

// Presses

void TutorialDialog::UnicalActionOnClick() {
    const Ref<GameBoard> board = GameBoard::Current();
    // A message has no current step, so a press beside its OK button does nothing here.
    if (board && CurrentStep() && ForwardTutorialPress(*board, CurrentStep()->m_indicatedObj)) {
        StartNextPhrase();
    }
}

void TutorialDialog::ButtonPress() {
    // This reads the current step, so it must come before StartNextPhrase moves the id on.
    UnicalActionOnEnd();
    StartNextPhrase();
}

void TutorialDialog::UnicalActionOnEnd() const {
    const Ref<GameBoard> board = GameBoard::Current();
    if (!board || !CurrentStep()) {
        return;
    }
    // Only OK leads here. A step finished by a forwarded press does not run these actions. The
    // names are those of the step's object, not of the script.
    if (CurrentStep()->m_indicatedObj == "energy_bottle") {
        board->bottles().EnergyBottleMoveToMana();
    } else if (CurrentStep()->m_indicatedObj == "defeat_golem") {
        CommonFunctions::LoadMapBoard();
    }
}
