/*
 * Sets up a dialog that a click outside doesn't close, and fills its label with the text of a
 * given id.
 */
#include "table/obstacles/salt_info_dialog.h"

#include "core/core.h"

REGISTER_COMPONENT(SaltInfoDialog);

void SaltInfoDialog::Awake() {
    m_dialogType = DialogTypes::SALT_INFO_DIALOG;
    m_needCloseByClickOut = false;
}

void SaltInfoDialog::Init(int txtId) {
    if (const Ref<Text> label = node()->Get<Text>("label_info"); myassert(bool(label), "The dialog has no label")) {
        CommonFunctions::SetLabelText(label, txtId);
    }
}
