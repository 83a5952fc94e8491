/*
 * Lets the player pick a sex and a portrait and stores both in the profile. Load fetches the
 * widgets, then Start wires the buttons and calls ChooseSex, which brings the ticks, the icon and
 * m_maleSelected into agreement. The arrows move m_personIdx, which is kept when the sex changes.
 * The profile is untouched until CreateUser runs.
 */
#include "core/dialogs/create_user_dialog.h"

#include "core/core.h"

REGISTER_COMPONENT(CreateUserDialog);

using namespace CommonFunctions;

namespace {

constexpr int kOkTextId = 7;
constexpr int kMaleTextId = 53;
constexpr int kFemaleTextId = 54;

}  // namespace

void CreateUserDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("create", m_buttonCreate);
    properties.Read("up", m_buttonUp);
    properties.Read("down", m_buttonDown);
    properties.Read("icon", m_imageIcon);
    properties.Read("male", m_buttonMale);
    properties.Read("male-label", m_labelMale);
    properties.Read("male-tick", m_checkerMale);
    properties.Read("male-sprites", m_maleSprites);
    properties.Read("female", m_buttonFemale);
    properties.Read("female-label", m_labelFemale);
    properties.Read("female-tick", m_checkerFemale);
    properties.Read("female-sprites", m_femaleSprites);
}

void CreateUserDialog::Awake() {
    m_dialogType = DialogTypes::CREATE_USER_DIALOG;
    // A press outside would close the dialog without CreateUser, leaving kUserWasCreated unset.
    m_needCloseByClickOut = false;
}

void CreateUserDialog::Start() {
    InitButtons();
    InitLabels();
    ChooseSex(true);
}

void CreateUserDialog::InitButtons() {
    WireButton(m_buttonCreate, [this] { CreateUser(); });
    WireButton(m_buttonUp, [this] { ChangePersonIcon(1); });
    WireButton(m_buttonDown, [this] { ChangePersonIcon(-1); });
    WireButton(m_buttonMale, [this] { ChooseSex(true); });
    WireButton(m_buttonFemale, [this] { ChooseSex(false); });
    SetButtonTextLabel(m_buttonCreate, kOkTextId);
}

void CreateUserDialog::InitLabels() {
    SetLabelText(m_labelMale, kMaleTextId);
    SetLabelText(m_labelFemale, kFemaleTextId);
}

void CreateUserDialog::SetPersonIcon(bool isMale) {
    m_imageIcon->SetSprite((isMale ? m_maleSprites : m_femaleSprites).at(m_personIdx));
}

void CreateUserDialog::SetChecker(bool isMale) {
    m_maleSelected = isMale;
    m_checkerMale->SetActive(isMale);
    m_checkerFemale->SetActive(!isMale);
}

void CreateUserDialog::ChooseSex(bool isMale) {
    SetChecker(isMale);
    SetPersonIcon(isMale);
}

void CreateUserDialog::ChangePersonIcon(int deltaIdx) {
    const int count = static_cast<int>(m_maleSprites.size());
    // Adding count keeps the left side of the remainder from going negative, so the choice wraps
    // both ways: with 6 sprites, stepping down from 0 gives (0 - 1 + 6) % 6 = 5, and stepping up
    // from 5 gives 0. The list must not be empty.
    m_personIdx = (m_personIdx + deltaIdx + count) % count;
    SetPersonIcon(m_maleSelected);
}

void CreateUserDialog::CreateUser() {
    Profile().m_sex = m_maleSelected ? "male" : "female";
    // Saved ids start at 1, so index 0 is stored as 1.
    Profile().m_avatarId = m_personIdx + 1;
    Profile().SetFlagYes(Flag::kUserWasCreated);
    HideDialog();
}
