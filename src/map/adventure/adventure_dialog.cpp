/*
 * Builds the adventure dialog from the record and carries new stars from the level buttons to the
 * chest. `Init` has a fixed order, because the chest is found inside the layout that
 * `InitLevelsObj` creates. A new star comes from its level through `StartFlyStarAdventure`, and
 * its landing lowers the shared count of stars in the air before the chest looks at it.
 * `CloseDialog` settles what must not carry over to the next opening.
 */
#include "map/adventure/adventure_dialog.h"

#include "core/common/lots.h"
#include "core/core.h"
#include "economy/adverts/advertising_controler.h"
#include "map/adventure/adventure.h"
#include "map/adventure/adventure_chest.h"
#include "map/adventure/adventure_level.h"
#include "map/levels/star_flights.h"
#include "map/map_board.h"

#include <span>

REGISTER_COMPONENT(AdventureDialog);

namespace {

constexpr int kHeaderTextId = 3033;
constexpr int kTimeOutTextId = 3043;

/// The choice is made once, and stays in the record.
const std::string& ChooseOnce(std::string& name, std::span<const std::string_view> choices) {
    if (name.empty()) {
        // `name` refers to a field of the running record, so this assignment is what the save
        // stores.
        name = AnyOf(choices, engine::EngineRandom());
        Profile().Save(true);
    }
    return name;
}

}  // namespace

void AdventureDialog::Open(BaseBoard& board) {
    board.StartDialog<AdventureDialog>("AdventureDialog")->Init();
}

void AdventureDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("close", m_buttonClose);
    properties.Read("background", m_backgroundObj);
    properties.Read("levels", m_levels);
}

void AdventureDialog::Awake() {
    m_dialogType = DialogTypes::ADVENURE_DIALOG;
    m_needCloseByClickOut = false;
}

/// Stars that were still in the air go with the dialog, and count as landed.
void AdventureDialog::OnDestroy() {
    App().m_adventure->m_lastPlayedLevelAdventureNewStar = 0;
}

void AdventureDialog::Init() {
    InitHeader();
    InitBackGround();
    InitLevelsObj();
    InitChest();
    InitButtons();
    MapBoard::Current()->adverts().OfferBeside(this);
}

void AdventureDialog::InitHeader() {
    // `UpdateDialog` comes here as well, and `CloseDialog` may have cleared the record before the
    // dialog is gone.
    if (App().m_adventure->HasRecord()) {
        InitHeaderText(App().m_adventure->IsTimeOut() ? kTimeOutTextId : kHeaderTextId, false);
    }
}

void AdventureDialog::InitBackGround() {
    const std::string& name = ChooseOnce(App().m_adventure->Info().value().m_nameBackGround, kAdventureBackgrounds);
    m_backgroundObj->SetSprite(Sprite::Load("adventure/back/" + name));
}

void AdventureDialog::InitLevelsObj() {
    AdventureInfo& info = App().m_adventure->Info().value();
    m_curentLevelsObj =
        Instantiate("dialogs/adventure/" + ChooseOnce(info.m_nameLevelsObj, kAdventureLayouts), m_levels);
    int index = 0;
    for (const AdventureInfoLevel level : info.levels) {
        // Buttons are matched to levels by position: child 0 is level 1, and so on. Each layout
        // therefore needs its level buttons as its first ten children, in the order of the trail.
        m_curentLevelsObj->Child(index)->Get<AdventureLevel>()->Init(this, index + 1, level);
        ++index;
    }
}

void AdventureDialog::InitChest() {
    // A layout must contain a chest. If it had several, only the first would be set up.
    m_chest = m_curentLevelsObj->GetInTree<AdventureChest>().at(0);
    m_chest->Init(this);
}

void AdventureDialog::InitButtons() {
    CommonFunctions::WireButton(m_buttonClose, [this] {
        // The hold time keeps the button dead while something is being shown, such as the chest
        // unlocking. `CloseDialog` itself has no such test, so the chest can call it directly.
        if (m_needSckipTime <= 0 && !CurrentBoard()->m_sceneLoading) {
            CloseDialog();
        }
    });
}

void AdventureDialog::StartFlyStarAdventure(Ref<Node> star) {
    MapBoard::Current()->starFlights().StartFlyStarInDialog(star, node(), m_chest->StarLockChest(),
                                                            [this] { UpdateNeedCountStarsUnlockChest(); });
}

void AdventureDialog::UpdateNeedCountStarsUnlockChest() {
    // A chest that is earned on the way out unlocks when the dialog next opens.
    if (!m_needRemove) {
        // The count goes down first, because the chest unlocks only at zero: the last star takes
        // it from 1 to 0, and this same landing can then open the chest.
        --App().m_adventure->m_lastPlayedLevelAdventureNewStar;
        m_chest->OnStarLanded();
    }
}

void AdventureDialog::CloseDialog() {
    // Otherwise the next opening would take the last level for one just played, and reveal its
    // stars as new again.
    Globals.gLastPlayedLevelInfo.reset();
    MapBoard::Current()->adverts().ClearAvertisingPanel();
    if (App().m_adventure->IsTimeOut()) {
        App().m_adventure->ClearAdventureInfo();
    }
    HideDialog();
}
