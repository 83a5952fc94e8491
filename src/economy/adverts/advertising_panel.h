#pragma once

#include "economy/adverts/advert_reward.h"
#include "engine/prelude.h"

#include <functional>
#include <string_view>
#include <vector>

/// The small panel that offers an advert: what it earns, the countdown that it changes, and the button that shows it.
/// `AdvertisingControler` makes it, moves it and tells it whether an advert is ready.
class AdvertisingPanel final : public Component {
public:
    void Init(RewardForAdvertisingInfo rewardInfo);
    /// While no advert is ready the button is grey and does nothing, and a clock shows on it.
    void SetStateForButton(bool state);

    Ref<Node> CoinPlace() const { return m_rewardPositions.front(); }

    std::function<void()> OnShowAdvertising;

private:
    void Load(const Properties& properties) override;
    void Update() override;

    void InitCoinsOffer();
    void InitTimeOffer();
    void OnButtonPress() const;

    Ref<Text> m_bodyLabel;
    Ref<Text> m_timeLabel;
    std::vector<Ref<Node>> m_rewardPositions;  // for coins, and for time
    Ref<Button> m_buttonShowAd;
    Sprite m_activButtonShowAd;
    Sprite m_notActivButtonShowAd;
    Ref<Node> m_clock;
    RewardForAdvertisingInfo m_rewardInfo;
    bool m_advertisingAvalible = true;
};

/// The picture of an advert's reward, with its amount.
class RewardAdvertisingIcon final : public Component {
public:
    void Init(std::string_view countReward) { m_countReward->SetText(std::string(countReward)); }

private:
    void Load(const Properties& properties) override { properties.Read("count", m_countReward); }

    Ref<Text> m_countReward;
};
