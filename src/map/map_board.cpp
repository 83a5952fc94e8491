/*
 * Runs the world map scene from arrival to departure. `Start` first moves the last level's result
 * into the star count of its mode, then builds the top bar and the parts of the map, makes this
 * board the app's current one and puts up the event icons. From then on `Update` prefetches
 * pictures and opens the pending level selection, while the other dialogs, dragging and the avatar
 * wait for the fade to be gone. `Globals.gLastPlayedLevelInfo` links these steps: it steers the
 * first view, the selection that opens and the wait of the level-up. `TryStartLevel` ends the
 * visit by loading the table scene.
 */
#include "map/map_board.h"

#include "core/analytics_bridge.h"
#include "core/app/timed_feature.h"
#include "core/audio/music_manager.h"
#include "core/core.h"
#include "economy/adverts/advertising_controler.h"
#include "economy/offers/x_coins.h"
#include "economy/roulette/roulette.h"
#include "map/adventure/adventure.h"
#include "map/adventure/adventure_dialog.h"
#include "map/chapters/chapters.h"
#include "map/chapters/map_avatar.h"
#include "map/feature_icon.h"
#include "map/golem/golem.h"
#include "map/golem/select_golem_level_dialog.h"
#include "map/invitations.h"
#include "map/land/map_dragging.h"
#include "map/land/map_land.h"
#include "map/last_level.h"
#include "map/level_up_dialog.h"
#include "map/levels/select_level_dialog.h"
#include "map/levels/star_flights.h"

#include <utility>

REGISTER_COMPONENT(MapBoard);

namespace {

constexpr float kMusicFadeSeconds = 2;
constexpr float kIconFadeSeconds = 0.6f;
constexpr float kHeartEffectSeconds = 1.5f;
constexpr float kFreeStartDelay = 0.2f;
constexpr float kStoreDelay = 1;

/// Where the player just was, unless that level belonged to an event.
int FocusTurn() {
    const auto& played = Globals.gLastPlayedLevelInfo;
    return played && IsOrdinaryLevel(*played) ? played->m_turnId : CommonFunctions::GetLastAvailableTurn();
}

/// The backdrop of the level that is starting, and the big atlases of every table, for each of which one picture
/// stands.
void PrefetchTablePictures() {
    Golem& golem = *App().m_golem;
    // A golem boss level brings its own backdrop, so it is asked first. Otherwise the clicked
    // turn's backdrop is taken, and a turn without location settings gets the atlases alone.
    if (golem.m_golemBossStarted && golem.HasRecord()) {
        Sprite::Find("game/back/" + golem.Info()->m_background).Prefetch();
    } else if (const LocInfo* location = Globals.gLocationsInfo.GetInfo(Globals.gClickedTurnId)) {
        Sprite::Find("game/back/" + location->m_backName).Prefetch();
    }
    for (const char* picture : {"cards/card_shadow", "table/slot_deck", "store/starter_kit_button"}) {
        Sprite::Load(picture).Prefetch();
    }
}

/// Has what the player's next step will show decoded ahead.
void PrefetchNextPictures() {
    // `Update` asks this on every frame, so the choice switches as soon as the table becomes the
    // scene being loaded.
    if (App().fade().m_loadingScene == kGameScene) {
        PrefetchTablePictures();
    } else {
        Sprite::Load("loc_icons/back_1").Prefetch();  // the level selection's atlas
    }
}

}  // namespace

// Defaulted here and not in the header, because the `unique_ptr` members need their classes to be
// complete, and the header only declares them.
MapBoard::MapBoard() = default;
MapBoard::~MapBoard() = default;

Ref<MapBoard> MapBoard::Current() {
    return CurrentBoard().As<MapBoard>();
}

AdvertisingControler& MapBoard::adverts() const {
    return *m_advertisingManager;
}

void MapBoard::Load(const Properties& properties) {
    BaseBoard::Load(properties);
    properties.Read("adverts", m_advertisingManager);
    properties.Read("back-container", m_backContainer);
    properties.Read("icon-panel", m_iconPanel);
    properties.Read("over-dialog-layer", m_overDialogLayer);
    properties.Read("test-version-label", m_TestVersionTextObj);
}

void MapBoard::Start() {
    Time::SetScale(1);
    m_type = BoardType::MAP_BOARD;
    // Must run before the event flags are cleared further down, since they tell which mode the
    // level belonged to.
    TakeOverLastLevel();
    m_mapAtlasedImages = CommonFunctions::GetAtlasedImageSetByName("map_atlased_images");

    InitBlackBarsLayer();
    Init();
    InitTopHud();
    BuildMap();
    BecomeCurrent();

    Globals.gVeiwAdCountIdx = 0;
    App().m_adventure->m_adventureLevelStarted = false;
    App().m_golem->m_golemHandStarted = false;
    App().m_golem->m_golemBossStarted = false;
    Invitations::CheckNeedShowMoreGamesDialog(*this);
    Invitations::CheckNeedShowRateDialog(*this);
    CheckNeedCreateGolemIcon();
    CheckNeedCreateXCoins();
    CheckNeedCreateRouletteIcon();
    CheckNeedCreateAdventureIcon();
    CheckNeedWarnDebugVersion();
    m_TestVersionTextObj->SetActive(Globals.gNeedEditorButtonsAndTestAd);
}

void MapBoard::TakeOverLastLevel() {
    auto& played = Globals.gLastPlayedLevelInfo;
    if (!played) {
        return;
    }
    // Stars that the table already counted for a level-up don't fly again.
    const int starsToFly = played->m_newStarsCount - played->m_countAddedStars;
    // The result goes to one mode only. A level that fits none of these branches leaves the three
    // counts as they were.
    if (Golem& golem = *App().m_golem; golem.m_golemHandStarted || golem.m_golemBossStarted) {
        golem.m_lastPlayedLevelGolemNewStar = played->m_newStarsCount;
    } else if (App().m_adventure->m_adventureLevelStarted) {
        App().m_adventure->m_lastPlayedLevelAdventureNewStar = starsToFly;
    } else if (IsOrdinaryLevel(*played)) {
        // With 3 new stars, of which the table counted 1, 2 are left to fly.
        Globals.gLastPlayedLevelNewStar = starsToFly;
    }
    // Stars that the table counted now pass for stars the level had before: 1 earlier and 1
    // counted make 2.
    played->m_prevStarsCount += played->m_countAddedStars;
}

void MapBoard::BuildMap() {
    // The chapters come first, because the land is built from their positions: the last turn's for
    // the land itself, the focused turn's for its background.
    m_chapters = std::make_unique<Chapters>(m_backContainer);
    m_land = std::make_unique<MapLand>(m_backContainer, m_chapters->GetPositionLastTurn());
    m_land->BuildBackground(m_chapters->PositionOf(FocusTurn()));
    // These three receive the board itself, whose `chapters()` and `land()` dereference the
    // pointers set above, so they are made last.
    m_dragging = std::make_unique<MapDragging>(*this);
    m_avatar = std::make_unique<MapAvatar>(*this);
    m_starFlights = std::make_unique<StarFlights>(*this);
}

void MapBoard::BecomeCurrent() {
    // The scene begins fully covered. The request below has the fade go down, and until its alpha
    // is 0 `Update` holds back most of its work.
    SetFadeAlpha(1);
    App().m_board = this;
    App().fade().m_needDownFade = true;

    AnalyticsBridge::CustomEvent("Map Started!");
    AnalyticsBridge::ReportHeartsCoinsAndAbCount();
    if (MusicManager::m_instance) {
        MusicManager::m_instance->FadeUpMusicVolume(kMusicFadeSeconds);
    }
}

void MapBoard::Update() {
    BaseBoard::Update();
    m_land->PrefetchNeighbours();
    PrefetchNextPictures();
    // Stands before the fade check because it has its own condition, `m_hudOnFade`, and need not
    // wait until the fade is gone completely.
    CheckNeedOpenSelectHandDialog();
    if (App().fade().Alpha() != 0) {
        return;
    }
    CheckNeedShowDialogs();
    m_dragging->UpdateDragBackground();
    m_dragging->UpdateMouseUp();
    m_avatar->UpdateAvatarObj();
}

void MapBoard::OnDestroy() {
    // Stars that were still on their way count as landed, or the next top bar would leave them out.
    Globals.gLastPlayedLevelNewStar = 0;
}

void MapBoard::CheckNeedOpenSelectHandDialog() {
    auto& played = Globals.gLastPlayedLevelInfo;
    // While one of the first two conditions holds, the request stays set and is tried again on the
    // next frame.
    if (m_hudOnFade || App().dialogs().GetDialogsCount() > 0 || !played || !played->m_needOpenDlg) {
        return;
    }
    // Cleared before the dialog opens, so that one arrival opens one selection.
    played->m_needOpenDlg = false;
    // A result of 0 means that the hand still has no stars. The flag then waits until
    // `IsNeedOpenNullStarsDialogInfo` is asked.
    if (Profile().GetLevelResult(played->m_turnId, played->m_handId) == 0) {
        m_needOpenNullStarsInfo = true;
    }
    StartSelectLevelDialog(played->m_turnId, false, 0.1f, played->m_isGolemHand, played->m_isAdventureStarted);
}

void MapBoard::CheckNeedShowDialogs() {
    // After a level, the level-up waits for the last star to land.
    if (Profile().CheckNeedShowLevelUpDig() && App().dialogs().GetDialogsCount() == 0 &&
        !Globals.gLastPlayedLevelInfo) {
        LevelUpDialog::Open(*this);
    }
    // The request may date from before the player rated, on arriving here.
    if (App().dialogs().GetDialogsCount() == 0 && std::exchange(Globals.gNeedShowRateDlg, false) &&
        !Profile().IsFlagYes(Flag::kRateGame)) {
        StartDialog("RateDialog");
    }
}

void MapBoard::StartSelectLevelDialog(int turnId, bool needFullShow, float delay, bool fromGolemIcon,
                                      bool fromAdventureIcon) {
    // Without an adventure record the request falls through to the selections below.
    if (fromAdventureIcon && App().m_adventure->HasRecord()) {
        AdventureDialog::Open(*this);
        return;
    }
    if (App().dialogs().GetDialogsCount({DialogTypes::NOT_ENOUGHT_STARS_DIALOG}) > 0) {
        return;
    }
    const DialogOptions options{.delay = delay, .needFullShow = needFullShow};
    if (fromGolemIcon) {
        SelectGolemLevelDialog::Open(*this, options);
    } else {
        SelectLevelDialog::Open(*this, turnId, options);
    }
}

bool MapBoard::IsNeedOpenNullStarsDialogInfo() {
    return std::exchange(m_needOpenNullStarsInfo, false);
}

bool MapBoard::TakesTapsIn(Ref<Dialog> dialog) const {
    return !m_sceneLoading && App().dialogs().GetDialogsCount() <= 1 && App().fade().Alpha() <= 0 &&
           !dialog->m_needRemove;
}

bool MapBoard::TryStartLevel(Ref<Dialog> dialog) {
    if (!Profile().IsHaveHearts()) {
        // The dialog is hidden but not removed, and the store is asked for with a delay of 1
        // second.
        dialog->HideDialog({.needRemove = false});
        StartStoreDialog("StoreHeartsDialog", kStoreDelay);
        return false;
    }
    // While unlimited time is left the start is free: no heart goes, and the scene changes after
    // 0.2 seconds instead of the 1.5 that the heart effect gets.
    const bool costsHeart = Globals.gUnlimitedHeartsTime <= 0;
    if (costsHeart) {
        Profile().DecHeartsCount(true);
        StartDecHeart();
    }
    // The land belongs to this board, so its parts are saved before the scene change is set off.
    m_land->SaveMapParts();
    StartLoadScene(kGameScene, {.needTips = true, .delay = costsHeart ? kHeartEffectSeconds : kFreeStartDelay});
    return true;
}

void MapBoard::StartDecHeart() {
    Instantiate("game/heart_start_level", m_dialogLayer)->SetPosition(topBar().GetPositionHeartsButton());
    topBar().ChangeHeartsCountLabel(true);
}

void MapBoard::CheckNeedCreateGolemIcon() {
    Golem& golem = *App().m_golem;
    // The other event checks keep this order too: first the try to start a due event, then the
    // test for a record. That way an event that starts now gets its icon on the same visit.
    golem.TryInitGolemInfo();
    if (golem.HasRecord()) {
        CreateFeatureIcon(golem, Format("map/golemIcons/{0}Icon", golem.Info()->m_boss), 1);
    }
}

void MapBoard::CheckNeedCreateXCoins() {
    XCoins& offer = *App().m_xCoins;
    offer.TryInitXCoinsInfo();
    if (offer.HasRecord()) {
        CreateFeatureIcon(offer, "map/x2Coins", Globals.gNoneWideScaleCoeff);
    }
}

void MapBoard::CheckNeedCreateRouletteIcon() {
    Roulette& roulette = *App().m_roulette;
    roulette.TryInitRouletteInfo();
    if (roulette.HasRecord()) {
        CreateFeatureIcon(roulette, "map/rouletteIcon", Globals.gNoneWideScaleCoeff);
    }
}

void MapBoard::CheckNeedCreateAdventureIcon() {
    Adventure& adventure = *App().m_adventure;
    adventure.TryInitAdventureInfo();
    if (adventure.HasRecord() && adventure.CheckNeedInitInfo()) {
        CreateFeatureIcon(adventure, "map/adventureIcon", Globals.gNoneWideScaleCoeff);
    }
}

void MapBoard::CreateFeatureIcon(TimedFeature& feature, std::string_view templatePath, float scale) {
    const Ref<Node> icon = Instantiate(templatePath, m_iconPanel);
    // Multiplies the template's own scale instead of replacing it: 0.8 with a factor of 0.5 gives
    // 0.4.
    icon->SetScale(icon->Scale() * scale);
    icon->SetAlpha(0);
    // The feature knows its icon at once, but `FeatureIcon::Init` runs only when the fade-in of
    // 0.6 seconds is complete.
    feature.m_icon = icon;
    Tween::Alpha(icon, 1, kIconFadeSeconds).OnComplete([icon] { icon->Get<FeatureIcon>()->Init(); });
}

void MapBoard::DisableClickOnTurnIcons() {
    m_chapters->SetClickable(false);
}

void MapBoard::EnableClickOnTurnIcons() {
    m_chapters->SetClickable(true);
}

Sprite MapBoard::GetImageByName(std::string_view sprName) {
    const auto found = m_mapAtlasedImages.find(sprName);
    // A name that isn't in the set fails the assertion, which carries that name, and the caller
    // gets an empty sprite.
    return myassert(found != m_mapAtlasedImages.end(), sprName) ? found->second : Sprite();
}
