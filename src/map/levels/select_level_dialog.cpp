/*
 * Builds the level selection of one chapter and closes it again. Open starts the dialog and passes
 * the chapter to Init, which fills in the land's picture, the level icons, the button and the
 * advert. The icons share the record of the last played level, which is cleared once all of them
 * have read it. CloseDialog serves both the button and StarFlights, and may leave a request for
 * the avatar to move on in Globals.
 */
#include "map/levels/select_level_dialog.h"

#include "core/core.h"
#include "economy/adverts/advertising_controler.h"
#include "map/chapters/chapters.h"
#include "map/chapters/turn_icon.h"
#include "map/levels/hand_icon.h"
#include "map/map_board.h"

REGISTER_COMPONENT(SelectLevelDialog);

using namespace CommonFunctions;

namespace {

constexpr int kHeaderTextId = 44;
constexpr int kCloseTextId = 45;
constexpr int kLocationTextId = 5400;

}  // namespace

void SelectLevelDialog::Open(BaseBoard& board, int turnId, DialogOptions options) {
    board.StartDialog<SelectLevelDialog>("SelectLevelDialog", options)->Init(turnId);
}

void SelectLevelDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("close", m_closeButton);
    properties.Read("location-place", m_locDummyIcon);
    properties.Read("location-name", m_locationLabel);
}

void SelectLevelDialog::Awake() {
    m_dialogType = DialogTypes::SELECT_LEVEL_DIALOG;
    m_needCloseByClickOut = false;
}

void SelectLevelDialog::Init(int turnId) {
    m_turnId = turnId;
    InitLocation();
    InitHeaderText(kHeaderTextId, false);
    InitHandIcons();
    InitButtons();
    MapBoard::Current()->adverts().OfferBeside(this);
}

void SelectLevelDialog::InitLocation() {
    // A chapter without location info keeps the empty place and the layout's label.
    if (const LocInfo* location = Globals.gLocationsInfo.GetInfo(m_turnId)) {
        Instantiate("loc_icons/" + location->m_backName, m_locDummyIcon)->SetScale(Globals.gBackCoeffFromClassic);
        m_locationLabel->SetText(Format(GameText(kLocationTextId), m_turnId, GameText(location->m_locNameId)));
    }
}

void SelectLevelDialog::InitHandIcons() {
    const int count = GetHandCountInTurn(m_turnId);
    // Two icons may need the same record: after a first win on level 2, icon 2 shows its stars and
    // icon 3 opens its lock. So the record can be cleared only after the loop.
    for (int index = 0; index < count; ++index) {
        HandIcon::Create(this, index, count)->Init(m_turnId, index + 1, false, -1);
    }
    Globals.gLastPlayedLevelInfo.reset();  // new stars are shown only once
}

void SelectLevelDialog::InitButtons() {
    SetButtonTextLabel(m_closeButton, kCloseTextId);
    WireButton(m_closeButton, [this] {
        // Clicks do nothing until the time held for the star animation has run out.
        if (m_needSckipTime <= 0) {
            CloseDialog();
        }
    });
}

void SelectLevelDialog::CloseDialog() {
    MapBoard::Current()->adverts().ClearAvertisingPanel();
    const Ref<TurnIcon> ahead = MapBoard::Current()->chapters().LastAvailableIcon();
    // The flag is only ever raised here; a true that a level icon set earlier stays.
    if (Globals.gLocksSettings.contains(ahead->ID()) && ahead->IsLockActive() && !ahead->IsLockByStars()) {
        Globals.gNeedMoveAvatarToNextTurn = true;
    }
    HideDialog({.needAlpha = true});
}
