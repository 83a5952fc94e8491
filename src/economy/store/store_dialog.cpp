/*
 * Sets up the frame that the stores share, which is the header, the close button and the dialog's
 * type. `Load` must have read the button before `Init` wires it.
 */
#include "economy/store/store_dialog.h"

#include "core/core.h"

REGISTER_COMPONENT(StoreDialog);

namespace {

constexpr int kHeaderTextId = 8;
constexpr int kCloseTextId = 45;

}  // namespace

void StoreDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("close", m_closeButton);
}

void StoreDialog::Awake() {
    m_dialogType = DialogTypes::STORE_DIALOG;
    m_needCloseByClickOut = false;
}

void StoreDialog::Init() {
    InitHeaderText(kHeaderTextId, true);
    InitButtons();
}

void StoreDialog::InitButtons() {
    // A template without the button trips the assertion, and the wiring is skipped.
    if (myassert(bool(m_closeButton))) {
        CommonFunctions::WireButton(m_closeButton, [this] { ButtonPress(); });
        CommonFunctions::SetButtonTextLabel(m_closeButton, kCloseTextId);
    }
}

void StoreDialog::ButtonPress() {
    PlaySound(kButtonClickSound);
    HideDialog();
}
