#include "economy/adverts/view_ad.h"

#include "core/core.h"

#include <algorithm>
#include <array>
#include <cstddef>

REGISTER_COMPONENT(ViewAd);

using namespace CommonFunctions;

namespace {

constexpr std::array kRewardsCount = {3, 2, 1};
constexpr int kInfoTextId = 29;
constexpr int kViewTextId = 8;
constexpr int kHoursTextId = 26;
constexpr int kHurryTextId = 618;

constexpr float kCheckInterval = 1;
constexpr float kPause = 1;
constexpr float kQuickFadeSeconds = 0.3f;
constexpr float kSlowSeconds = 0.5f;

int CurrentReward() {
    return kRewardsCount.at(static_cast<std::size_t>(Globals.gVeiwAdCountIdx));
}

bool IsAdAvailable() {
    return Globals.gGameApp && App().IsAdAvailable(false);
}

}  // namespace

void ViewAd::Load(const Properties& properties) {
    properties.Read("coin", m_coinIcon);
    properties.Read("coin-back", m_coinBackObj);
    properties.Read("watch", m_watchAdObj);
    properties.Read("wait", m_waitObj);
    properties.Read("info", m_infoLabel);
    properties.Read("reward", m_rewardLabel);
    properties.Read("button", m_viewButton);
}

void ViewAd::Start() {
    SetText(kInfoTextId);
    WireButton(m_viewButton, [] { App().StartShowAd(false); });
    InitRewardLook();
    ShowAvailability(kPause);
}

/// Beside the daily gift it offers a shorter wait in place of coins.
void ViewAd::InitRewardLook() {
    const bool forGift = bool(App().dialogs().GetDialog(DialogTypes::DAILY_GIFT_DIALOG));
    for (const Ref<Node>& part : {m_coinBackObj, m_coinIcon, m_rewardLabel->node()}) {
        part->SetActive(!forGift);
    }
    m_watchAdObj->SetActive(forGift);
    m_watchAdObj->Get<Text>("Text")->SetText("-2" + GameText(kHoursTextId));
    m_rewardLabel->SetText(ToString(CurrentReward()));
    SetButtonTextLabel(m_viewButton, forGift ? kHurryTextId : kViewTextId);
}

void ViewAd::Update() {
    m_timeToCheckAdsAvailable -= Time::Delta();
    if (m_timeToCheckAdsAvailable <= 0) {
        m_timeToCheckAdsAvailable = kCheckInterval;
        ShowAvailability(0);
    }
}

void ViewAd::ShowAvailability(float delay) {
    const bool available = IsAdAvailable();
    m_viewButton->GetImage()->SetGrey(!available);
    m_viewButton->SetInteractable(available);
    Tween::Alpha(m_waitObj, available ? 0 : 1, kSlowSeconds).Delay(delay);
}

void ViewAd::FlyCoinToHud() {
    Profile().ChangeCoinsCount(CurrentReward(), true);
    Globals.gVeiwAdCountIdx = std::min(Globals.gVeiwAdCountIdx + 1, static_cast<int>(kRewardsCount.size()) - 1);
    m_rewardLabel->SetText(ToString(CurrentReward()));
    m_coinIcon->SetAlpha(0);
    Tween::Alpha(m_coinIcon, 1, kQuickFadeSeconds).Delay(kPause);
}

void ViewAd::CheckNeedHidePanel() {
    if (!IsAdAvailable()) {
        const float outside = -(static_cast<float>(Globals.gGameWidth) + node()->Size().x) / 2;
        Tween::MoveLocalX(node(), outside, kSlowSeconds).OnComplete([this] { node()->Destroy(); });
        return;
    }
    Tween::Alpha(m_coinIcon, 1, kQuickFadeSeconds);
    Tween::Alpha(m_viewButton->node(), 1, kQuickFadeSeconds).OnComplete([this] {
        m_viewButton->SetInteractable(true);
    });
}

void ViewAd::SetText(int txtId) {
    SetText(GameText(txtId));
}

void ViewAd::SetText(std::string_view txt) {
    m_infoLabel->SetText(std::string(txt));
}
