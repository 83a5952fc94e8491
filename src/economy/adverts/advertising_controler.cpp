#include "economy/adverts/advertising_controler.h"

#include "core/core.h"
#include "economy/adverts/advertising_manager.h"
#include "economy/adverts/advertising_panel.h"

REGISTER_COMPONENT(AdvertisingControler);

namespace {

constexpr int kFirstTurnWithAdverts = 5;
constexpr int kFramesPerRefresh = 100;
constexpr float kShowDelay = 1;
constexpr float kSlideSeconds = 1;
constexpr float kFadeSeconds = 0.3f;
constexpr float kBottomGap = 15;
constexpr double kSecondsPerHour = 3600;

constexpr float kCoinDelay = 0.5f;
constexpr float kCoinFlightSeconds = 1;
constexpr float kCoinCurveAngle = -80;
constexpr float kCoinCurveShare = 0.3f;

}  // namespace

// The panel

void AdvertisingControler::OfferBeside(Ref<Dialog> dialog) {
    if (dialog != m_callDialog && CommonFunctions::GetLastAvailableTurn() >= kFirstTurnWithAdverts) {
        Init(dialog);
        ShowAdvertisingPanel(kShowDelay);
    }
}

void AdvertisingControler::Init(Ref<Dialog> callDialog) {
    m_callDialog = callDialog;
    m_rewardInfo = AdvertRewardOf(callDialog->Type()).value_or(m_rewardInfo);
    CreateAdvertisingPanel();
    UpdateVisualButtonShowAds();
}

void AdvertisingControler::CreateAdvertisingPanel() {
    if (m_advertisingPanel) {
        m_advertisingPanel->node()->Destroy();  // the last dialog's, on its way out
    }
    const Ref<Node> layer = CurrentBoard()->m_dialogLayer;
    m_advertisingPanel = Instantiate<AdvertisingPanel>("advertising/advertisingPanel", layer);
    m_advertisingPanel->OnShowAdvertising = [this] { ShowRewardedAds(); };
    m_advertisingPanel->Init(m_rewardInfo);

    const Ref<Node> panel = m_advertisingPanel->node();
    panel->SetScale(Globals.gNoneWideScaleCoeff);
    panel->SetPosition({PanelX(false), (panel->Size().y * panel->Scale().y - Screen::Size().y) / 2 + kBottomGap});
    panel->SetSorting("DialogLayer", layer->ChildCount() + 2);
}

float AdvertisingControler::PanelX(bool shown) const {
    const Ref<Node> panel = m_advertisingPanel->node();
    const float width = panel->Size().x * panel->Scale().x;
    return ((shown ? width : -width) - static_cast<float>(Globals.gGameWidth)) / 2;
}

void AdvertisingControler::ShowAdvertisingPanel(float delay) {
    m_moveAnimation.Cancel();
    m_moveAnimation = After(delay, [this] { ShowPanel(); });
}

void AdvertisingControler::ShowPanel() {
    if (m_callDialog) {
        m_isPanelShow = true;
        m_moveAnimation = Tween::MoveX(m_advertisingPanel->node(), PanelX(true), kSlideSeconds).Ease(Ease::InOutExpo);
    }
}

void AdvertisingControler::ClearAvertisingPanel() {
    if (m_callDialog) {
        m_callDialog = {};
        HidePanel();
    }
}

void AdvertisingControler::HidePanel() {
    m_isPanelShow = false;
    m_moveAnimation.Cancel();
    const Ref<Node> panel = m_advertisingPanel->node();
    panel->SetInteractable(false);
    Tween::MoveX(panel, PanelX(false), kSlideSeconds).Ease(Ease::InOutExpo).OnComplete([panel] { panel->Destroy(); });
}

void AdvertisingControler::Update() {
    if (!m_callDialog) {
        return;
    }
    FadeWithWaitingDialog();
    if (++updateCnt % kFramesPerRefresh == 0) {
        UpdateVisualButtonShowAds();
    }
}

/// While its dialog has made way for a store, the panel is out of the way too.
void AdvertisingControler::FadeWithWaitingDialog() const {
    const bool waiting = m_callDialog->IsOnClose();
    const Ref<Node> panel = m_advertisingPanel->node();
    const float step = Time::Delta() / kFadeSeconds;
    panel->SetAlpha(CommonFunctions::Clamp(panel->Alpha() + (waiting ? -step : step), 0.0f, 1.0f));
    panel->SetBlocksPointer(!waiting);
}

void AdvertisingControler::UpdateVisualButtonShowAds() {
    m_advertisingPanel->SetStateForButton(App().m_adsManager && App().m_adsManager->IsRewardedAdReady());
}

// The advert and its reward

void AdvertisingControler::ShowRewardedAds() {
    UpdateVisualButtonShowAds();
    App().m_adsManager->ShowRewardedAds([self = Ref<AdvertisingControler>(this)] {
        if (self) {
            self->GiveReward();
        }
    });
}

void AdvertisingControler::GiveReward() {
    if (m_rewardInfo.m_type == TypeRewardForAdvertising::COINS) {
        GiveCoins();
    } else {
        ChangeTimeOf(m_rewardInfo.m_woseTime, m_rewardInfo.m_count * kSecondsPerHour,
                     [this] { CheckNeedUpdateOpenDialog(); });
    }
}

void AdvertisingControler::GiveCoins() {
    const bool flies = m_isPanelShow;
    Profile().ChangeCoinsCount(m_rewardInfo.m_count, !flies);
    if (!flies) {
        return;
    }
    // The coin is the board's, so that it still arrives when the player closes the dialog.
    const Ref<BaseBoard> board = CurrentBoard();
    const Ref<Node> coin = Instantiate("advertising/flyCoin", board->m_blackBarsLayer);
    coin->SetPosition(m_advertisingPanel->CoinPlace()->Position());
    const Bezier path = CommonFunctions::BuildFlyCurve(coin->Position(), board->topBar().GetPositionCoinsButton(),
                                                       kCoinCurveAngle, kCoinCurveShare);
    Tween::Move(coin, path, kCoinFlightSeconds).Delay(kCoinDelay).OnComplete([coin, board] {
        coin->Destroy();
        PlaySound("coin");
        board->topBar().UpdateCoinsCountLabel(true);
    });
}

void AdvertisingControler::CheckNeedUpdateOpenDialog() {
    if (auto* dialog = dynamic_cast<IUpdateDialog*>(m_callDialog.OrNull())) {
        dialog->UpdateDialog();
    }
}
