/*
 * Fills the level-up window from one number, the profile's new level, and tops up the player's
 * hearts and stamina. Open clears the pending mark and asks the board for the dialog; Load then
 * binds the layout's parts, and Start sets the texts, pictures and button before it refills the
 * profile. The confetti and its sound wait until the window has arrived.
 */
#include "map/level_up_dialog.h"

#include "core/core.h"

#include <algorithm>
#include <cstddef>
#include <utility>

REGISTER_COMPONENT(LevelUpDialog);

using namespace CommonFunctions;

namespace {

constexpr int kContinueTextId = 30;
constexpr int kHeaderTextId = 58;
constexpr int kRefillTextId = 80;
constexpr int kStaminaCapTextId = 81;
constexpr int kNewCompanionTextId = 82;
constexpr int kUpgradeTextId = 84;

constexpr float kArrivalSeconds = 0.4f;

/// What is above the caps already stays.
void SetMaxLiveAndstamina(int level) {
    User& user = Profile();
    if (user.m_hearts < Globals.gMaxHeartsCount) {
        user.IncHeartsCount(Globals.gMaxHeartsCount - user.m_hearts, true);
    }
    // With a cap of 120, a stamina of 90 gets 30 more, while 130 is left alone.
    if (const auto cap = static_cast<float>(GetMaxStaminaByLvlUp(level)); user.m_stamina < cap) {
        user.ChangeStaminaCount(cap - user.m_stamina, true, true);
    }
}

}  // namespace

Ref<LevelUpDialog> LevelUpDialog::Open(BaseBoard& board, float delay) {
    Profile().NeedShowLevelUpDlg(false);
    return board.StartDialog<LevelUpDialog>("LevelUpDialog", {.delay = delay});
}

void LevelUpDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("header-icon", m_headerIconImg);
    properties.Read("companion-icon", m_companionIconImg);
    properties.Read("continue", m_buttonContinue);
    properties.Read("level", m_levelLabel);
    properties.Read("refill", m_textField1);
    properties.Read("stamina", m_textField2);
    properties.Read("companion", m_textField3);
    properties.Read("confetti", m_confetti);
    properties.Read("header-sprites", m_headerIconSprites);
    properties.Read("companion-sprites", m_companionIconSprites);
}

void LevelUpDialog::Awake() {
    m_dialogType = DialogTypes::LEVEL_UP_DIALOG;
    // A click beside the window doesn't close it; the continue button does.
    m_needCloseByClickOut = false;
}

void LevelUpDialog::Start() {
    // Read once and handed on, so that the number, the companion, the cap and the refill all
    // belong to the same level.
    const int level = Profile().GetLevelUp();
    InitHeaderText(kHeaderTextId, true);
    InitButtons();
    InitTextFieds(level);
    InitIcons(level);
    SetMaxLiveAndstamina(level);
    // Start runs before the window is in place, so the celebration waits: an m_showDelay of 1 puts
    // it at 1.4 s.
    After(m_showDelay + kArrivalSeconds, [this] { Celebrate(); });
}

void LevelUpDialog::InitButtons() {
    SetButtonTextLabel(m_buttonContinue, kContinueTextId);
    WireButton(m_buttonContinue, [this] {
        PlaySound(kButtonClickSound);
        HideDialog();
    });
}

void LevelUpDialog::InitTextFieds(int level) {
    m_levelLabel->SetText(ToString(level));
    SetLabelText(m_textField1, kRefillTextId);
    m_textField2->SetText(Format(GameText(kStaminaCapTextId), GetMaxStaminaByLvlUp(level)));
    // A level without companion settings leaves this label as the layout has it.
    // Globals.gNeedUpgradeStr is then left standing as well, since it is used up only along with a
    // companion's text.
    if (const CompanionsSettings* companion = GetCompanionsSettingsByLvlUp(level)) {
        const bool isUpgrade = std::exchange(Globals.gNeedUpgradeStr, false);
        m_textField3->SetText(GameText(isUpgrade ? kUpgradeTextId : kNewCompanionTextId) + " " + companion->m_drawName);
    }
}

void LevelUpDialog::InitIcons(int level) {
    if (level >= 1) {
        // With 5 sprites, level 3 takes index 2 and level 9 takes index 4. The check for level 1
        // keeps count - 1 from wrapping round below zero.
        const std::size_t count = std::min(m_headerIconSprites.size(), static_cast<std::size_t>(level));
        m_headerIconImg->SetSprite(m_headerIconSprites.at(count - 1));
    }
    m_companionIconImg->SetSprite(GetCurrentCompanionSprite(GetCompanionsNameByLvlUp(level)));
}

Sprite LevelUpDialog::GetCurrentCompanionSprite(std::string_view name) const {
    // The name need only be part of the sprite's name, and the first match in the list wins.
    // Without a match the assertion reports the name and the icon gets an empty sprite.
    const auto found = std::ranges::find_if(m_companionIconSprites,
                                            [name](Sprite sprite) { return engine::Contains(sprite.Name(), name); });
    return myassert(found != m_companionIconSprites.end(), name) ? *found : Sprite();
}

void LevelUpDialog::Celebrate() {
    PlaySound("level_up");
    m_confetti->SetActive(true);
}
