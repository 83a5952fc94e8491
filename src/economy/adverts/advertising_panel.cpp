#include "economy/adverts/advertising_panel.h"

#include "core/core.h"

#include <cstdlib>
#include <utility>

REGISTER_COMPONENT(AdvertisingPanel);
REGISTER_COMPONENT(RewardAdvertisingIcon);

using namespace CommonFunctions;

namespace {

struct Wording {
    int bodyTextId;
    int buttonTextId;
};

constexpr Wording kForCoins{3036, 3038};
constexpr Wording kForMoreTime{3037, 3041};
constexpr Wording kForShorterWait{3039, 3040};
constexpr int kHoursTextId = 3042;
constexpr float kClockFadeSeconds = 0.3f;

Wording WordingOf(RewardForAdvertisingInfo reward) {
    if (reward.m_type == TypeRewardForAdvertising::COINS) {
        return kForCoins;
    }
    return reward.m_woseTime == WoseTime::ROULETE ? kForShorterWait : kForMoreTime;
}

}  // namespace

void AdvertisingPanel::Load(const Properties& properties) {
    properties.Read("body", m_bodyLabel);
    properties.Read("time", m_timeLabel);
    properties.Read("reward-places", m_rewardPositions);
    properties.Read("button", m_buttonShowAd);
    properties.Read("ready-sprite", m_activButtonShowAd);
    properties.Read("waiting-sprite", m_notActivButtonShowAd);
    properties.Read("clock", m_clock);
}

void AdvertisingPanel::Init(RewardForAdvertisingInfo rewardInfo) {
    m_rewardInfo = rewardInfo;
    if (rewardInfo.m_type == TypeRewardForAdvertising::COINS) {
        InitCoinsOffer();
    } else {
        InitTimeOffer();
    }
    SetLabelText(m_bodyLabel, WordingOf(rewardInfo).bodyTextId);
    SetButtonTextLabel(m_buttonShowAd, WordingOf(rewardInfo).buttonTextId);
    WireButton(m_buttonShowAd, [this] { OnButtonPress(); });
}

void AdvertisingPanel::InitCoinsOffer() {
    m_timeLabel->node()->SetActive(false);
    Instantiate<RewardAdvertisingIcon>("advertising/rewards/rewardCoin", CoinPlace())
        ->Init(ToString(m_rewardInfo.m_count));
}

void AdvertisingPanel::InitTimeOffer() {
    const int hours = m_rewardInfo.m_count;
    Instantiate<RewardAdvertisingIcon>("advertising/rewards/rewardTime", m_rewardPositions.back())
        ->Init(Format("{0}{1}{2}", hours < 0 ? "-" : "+", std::abs(hours), GameText(kHoursTextId)));
}

void AdvertisingPanel::Update() {
    if (m_rewardInfo.m_type == TypeRewardForAdvertising::TIME) {
        m_timeLabel->SetText(GetTimeHoursAndMinutes(ShownTimeOf(m_rewardInfo.m_woseTime)));
    }
}

void AdvertisingPanel::SetStateForButton(bool state) {
    if (std::exchange(m_advertisingAvalible, state) != state) {
        m_buttonShowAd->GetImage()->SetSprite(state ? m_activButtonShowAd : m_notActivButtonShowAd);
        Tween::Alpha(m_clock, state ? 0 : 1, kClockFadeSeconds);
    }
}

void AdvertisingPanel::OnButtonPress() const {
    if (m_advertisingAvalible && !CurrentBoard()->m_sceneLoading) {
        OnShowAdvertising();
    }
}
