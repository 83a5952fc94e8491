/*
 * Brings the game up and then drives it frame by frame. `Init()` prepares build flags, screen,
 * texts and settings, loads the profile, and charges the timers with the time since the last save;
 * only then does it set `m_inited`, without which `Update()` and the saves on leaving do nothing.
 * From there on time reaches the timed features and the hearts by two ways: the frame time in
 * `Update()`, and the time without focus in `ApplyTimeAway()`. `Globals.gGameApp` is the shared
 * way in for `App()`, `Profile()` and `CurrentBoard()`.
 */
#include "core/app/game_app.h"

#include "core/analytics_bridge.h"
#include "core/app/hearts.h"
#include "core/app/screen_setup.h"
#include "core/app/timed_feature.h"
#include "core/core.h"
#include "core/expected_assertions.h"
#include "core/profile/old_save.h"
#include "core/settings/game_settings.h"
#include "core/texts/game_text_manager.h"
#include "economy/adverts/advertising_manager.h"
#include "economy/offers/x_coins.h"
#include "economy/roulette/roulette.h"
#include "economy/store/purchaser.h"
#include "map/adventure/adventure.h"
#include "map/golem/golem.h"
#include "platform/device.h"
#include "platform/key_value_store.h"
#include "platform/screen.h"
#include "platform/social.h"
#include "platform/system.h"
#include "story/tutorial_dialog.h"

#include <utility>

REGISTER_COMPONENT(GameApp);

namespace {

constexpr int kUpdatesBeforeCatchUp = 2;
constexpr int kUpdateThatStartsAdverts = 3;
constexpr int kLaunchesPerMoreGamesRound = 10;
/// Launches with fewer coins than this count towards the double-coins offer.
constexpr int kFewCoins = 20;
constexpr int kNoInternetTextId = 3200;

// A portal build sets the same flag, so analytics is off there as well. The flag is only ever
// raised here, not cleared.
void CheckAmazonBuild() {
    if (Globals.gPortalBuild || engine::Contains(engine::Device().system.ApplicationId(), "amazon")) {
        Globals.gAmazonBuild = true;
    }
}

void InitLangPostfix() {
    Globals.gCurrentLangPostfix = LangPostfixFor(engine::Device().system.Language());
}

void CheckNeedMoreGamesDialog(User& user) {
    // The stored count runs from 1 to 9 and goes back to 0 on the tenth launch.
    const int count = user.GetIntFlagByName(Flag::kStartGameCount) + 1;
    user.SetIntFlag(Flag::kStartGameCount, count < kLaunchesPerMoreGamesRound ? count : 0);
}

void UpdateCountLoadingGame(User& user) {
    user.IncrementFlag(Flag::kCountLoadingGame);
}

void UpdateCountLoadingGameMinCoins(User& user) {
    // One launch with 20 coins or more starts the count again, so it holds the number of poor
    // launches in a row.
    if (user.m_coins >= kFewCoins) {
        user.ClearFlag(Flag::kCountLoadingMinCoins);
    } else {
        user.IncrementFlag(Flag::kCountLoadingMinCoins);
    }
}

void InitCallback() {
    if (engine::Device().social.IsInitialized()) {
        engine::Device().social.ActivateApp();
    } else {
        engine::Log("The social SDK failed to start");
    }
}

/// Time stands still while the social SDK's own screen covers the game.
void OnHideGame(bool isGameShown) {
    Time::SetScale(isGameShown ? 1 : 0);
}

void InitSocialSdk() {
    platform::Social& social = engine::Device().social;
    if (Globals.gPortalBuild) {
        return;
    }
    // An SDK that is already up only needs activating. Otherwise `InitCallback` does that once the
    // start has succeeded.
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        social.Initialize(InitCallback, OnHideGame);
    }
}

/// Adds a feature to those that are driven, after the ones already there.
template <class Feature>
Feature* Own(std::vector<std::unique_ptr<TimedFeature>>& features) {
    // The vector owns the feature. The plain pointer stays good when the vector grows, because
    // only the `unique_ptr` moves and not the object it holds.
    return static_cast<Feature*>(features.emplace_back(std::make_unique<Feature>()).get());
}

}  // namespace

GameApp& App() {
    return *Globals.gGameApp;
}

User& Profile() {
    return *App().m_user;
}

Ref<BaseBoard> CurrentBoard() {
    // Unlike `App()` and `Profile()`, this may be called before the application object has been
    // set.
    return Globals.gGameApp ? App().m_board : nullptr;
}

std::string GameText(int textId) {
    return Resources::TextById(textId);
}

GameApp::GameApp() {
    m_golem = Own<Golem>(m_timedFeatures);
    m_xCoins = Own<XCoins>(m_timedFeatures);
    m_roulette = Own<Roulette>(m_timedFeatures);
    m_adventure = Own<Adventure>(m_timedFeatures);
}

GameApp::~GameApp() = default;

// Start-up

void GameApp::Load(const Properties& properties) {
    properties.Read("caustics", m_causticList);
}

void GameApp::Init() {
    CheckAmazonBuild();
    Globals.gCausticSprites = m_causticList;
    ScreenSetup::InitScreenSize();
    InitLangPostfix();
    m_gameTextManager = std::make_unique<GameTextManager>();
    // Must come before `m_fade.Init`, which fills the labels of the loading scene from the text
    // table.
    Resources::SetTextSource([app = Ref<GameApp>(this)](int id) { return app->GetGameText(id); });
    m_fade.Init(node()->Find("global_fade"));
    GameSettings::ParseGameSettings();
    GameSettings::InitCoinsOffersInfo();
    m_purchaser = node()->Get<Purchaser>();
    m_purchaser->InitializePurchasing();

    // Set before the profile loads, so code that runs during the load can use `App()`. `Profile()`
    // works only from the next line on.
    Globals.gGameApp = this;
    m_user = std::make_unique<User>();
    m_user->Load();
    for (const auto& feature : m_timedFeatures) {
        feature->OnProfileLoaded();
    }
    MakeActionsAfterUserWasLoaded();
    // Set after the catch-up, so that no frame passes time on, and no loss of focus writes the
    // profile, while it is only half prepared.
    m_inited = true;

    InitSocialSdk();
    engine::Device().system.EnableGyroscope();
    engine::Log("OLD SAVE PATH = " + GetSavePath());
}

void GameApp::MakeActionsAfterUserWasLoaded() {
    // The time since the last save is charged to hearts and features first, so the save at the end
    // holds timers that are up to date.
    Hearts::InitHeartsTime(Globals.gDeltaTimeFromLastSave);
    Hearts::InitUnlimitedHeartsTime(Globals.gDeltaTimeFromLastSave);
    UpdateTime(Globals.gDeltaTimeFromLastSave);
    // Due now, the offer may not be once this launch is counted. The save below keeps it, with the count.
    m_xCoins->TryInitXCoinsInfo();
    CheckNeedMoreGamesDialog(*m_user);
    UpdateCountLoadingGame(*m_user);
    UpdateCountLoadingGameMinCoins(*m_user);
    m_user->Save(false);
}

// Time

void GameApp::Update() {
    if (!m_focus || !m_inited) {
        return;
    }
    m_user->Update();
    // The return of focus sets this to 2; the first update makes it 1, the second makes it 0 and
    // applies the time away. At -1 nothing is pending.
    if (m_updatesToHandleGetFocus > 0 && --m_updatesToHandleGetFocus == 0) {
        ApplyTimeAway();
    }
    engine::Device().screen.SetFullScreen(m_user->IsFullScreen());
    // Counting stops once the manager exists, as the test for it comes first.
    if (!m_adsManager && ++m_countUpdate == kUpdateThatStartsAdverts) {
        m_adsManager = std::make_shared<AdvertisingManager>();
    }

    const double frameTime = Time::Delta();
    UpdateTime(frameTime);
    m_fade.UpdateEndFadeActionFlagTime();
    Hearts::UpdateHeartsTimer(frameTime);
    Hearts::UpdateUnlimitedHeartsTime(frameTime);
}

void GameApp::UpdateTime(double timeDelta) {
    for (const auto& feature : m_timedFeatures) {
        feature->OnTimePassed(timeDelta);
    }
}

void GameApp::ApplyTimeAway() {
    if (!m_timeAwayOwed) {
        return;
    }
    // Without focus the debt stays open, since more time will pass. If focus goes at second 0 and
    // this runs at 40 and again after the return at 100, it passes on 40 and then 60.
    m_timeAwayOwed = !m_focus;
    const std::int64_t now = CommonFunctions::NowMilliseconds();
    // Moving the mark to now is what keeps the same stretch from being counted twice.
    const double away = CommonFunctions::GetSeconds(now, std::exchange(Globals.gLostFocusTime, now));
    // A negative span, as when the clock was set back, counts as one second.
    Globals.gDeltaTimeFromLostFocus = away < 0 ? 1 : away;

    UpdateTime(Globals.gDeltaTimeFromLostFocus);
    Hearts::UpdateHeartsTimer(Globals.gDeltaTimeFromLostFocus);
    Hearts::UpdateUnlimitedHeartsTime(Globals.gDeltaTimeFromLostFocus);
}

void GameApp::OnFocusChanged(bool focused) {
    // A repeated notice is ignored. A second loss in a row would otherwise move
    // `Globals.gLostFocusTime` forward and lose the time before it.
    if (focused == m_focus) {
        return;
    }
    if (!focused) {
        OnDestroySave();
        Globals.gLostFocusTime = CommonFunctions::NowMilliseconds();
        m_timeAwayOwed = true;
    }
    // A loss of focus also calls off a catch-up that is still waiting for its second update.
    m_updatesToHandleGetFocus = focused ? kUpdatesBeforeCatchUp : -1;
    m_focus = focused;
}

void GameApp::OnDestroy() {
    OnDestroySave();
}

void GameApp::OnDestroySave() {
    // Before `Init()` has finished there may be no profile, or one whose time since the last save
    // isn't counted yet.
    if (!m_inited) {
        return;
    }
    // The features go first, so that whatever they change on leaving is part of the save.
    for (const auto& feature : m_timedFeatures) {
        feature->OnPlayerLeaving();
    }
    SaveToDisk();
}

bool GameApp::SaveToDisk() {
    m_user->Save(false);
    const bool written = engine::Device().store.Flush();
    if (!written) {
        engine::Log("The profile could not be written to the disk");
    }
    return written;
}

// Services

std::string GameApp::GetGameText(int textId) const {
    return m_gameTextManager->GetGameText(textId);
}

void GameApp::LoadCardSprite() {
    if (!m_cardSprites) {
        // The sprites hang under the application's node, which is kept across scenes, so one
        // instance lasts for the whole run.
        m_cardSprites = Instantiate("CardSprites", node());
    }
}

void GameApp::StartNoInternetDialogIfNeed() {
    if (!Globals.gRealPurchasesWasInitialized) {
        StartMessage(kNoInternetTextId);
    }
}

void GameApp::CloseWaitDialog() {
    const Ref<Dialog> dialog = m_dialogs.GetDialog(DialogTypes::WAIT_DIALOG);
    // The dialog may be gone already, which is logged but not counted as an error.
    if (myassert(bool(dialog), ExpectedAssertion::WaitDialogGone)) {
        dialog->HideDialog({.needFullClose = false});
    }
}

void GameApp::StartShowAd(bool force) {
    AnalyticsBridge::CustomEvent(force ? "force_start_show_ad" : "start_show_ad");
    engine::Log(force ? "Start Show Interstitial" : "Start Show Rewarded");
}
