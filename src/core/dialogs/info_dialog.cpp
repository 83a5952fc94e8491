/*
 * Shows one text and waits to be pressed away. Init sets the labels and lifts the sorted children
 * to the figure's highest order or above; Update then holds back the blinking and the press until
 * the slide in is over.
 */
#include "core/dialogs/info_dialog.h"

#include "core/core.h"

REGISTER_COMPONENT(InfoDialog);

namespace {

constexpr int kContinueTextId = 5;
constexpr float kBlinkStepTime = 1;

}  // namespace

void InfoDialog::Init(int infoTxtId) {
    InitInfoLabels(infoTxtId);
    SortingObjects(GetCharacterMaxOrderId());
}

void InfoDialog::Start() {
    m_dialogType = DialogTypes::INFO_DIALOG;
}

void InfoDialog::Update() {
    Dialog::Update();
    if (m_isFullShown && !m_onClose) {
        UpdateTapToContinue();
        UpdateMouseClick();
    }
}

void InfoDialog::InitInfoLabels(int txtId) {
    CommonFunctions::SetLabelText(node()->Get<Text>("info_label"), txtId);
    m_continueLabel = node()->Find("continue_label");
    if (myassert(bool(m_continueLabel))) {
        m_continueLabel->SetAlpha(0);
        CommonFunctions::SetLabelText(m_continueLabel->Get<Text>(), kContinueTextId);
    }
}

void InfoDialog::UpdateTapToContinue() {
    if (m_continueLabel && !m_blink.IsRunning()) {
        // Each tween heads for the opposite end once the last has finished, so a full blink takes
        // two seconds.
        m_blink = Tween::Alpha(m_continueLabel, m_continueLabel->Alpha() == 0 ? 1 : 0, kBlinkStepTime);
    }
}

void InfoDialog::UpdateMouseClick() {
    if (Input::WentDown()) {
        // The base Update may have hidden the dialog for this same press; the second request is
        // then ignored.
        HideDialog();
    }
}
