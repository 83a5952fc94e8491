#pragma once

#include "engine/prelude.h"

#include <string_view>

/// The older panel that trades an advert for coins, fewer each time. It asks `GameApp` whether there is an advert, and
/// stays grey while there is none. The map's dialogs use `AdvertisingPanel` instead.
class ViewAd final : public Component {
public:
    /// Pays the reward on show, and moves on to the next.
    void FlyCoinToHud();
    /// Slides out for good when there is no advert; otherwise offers the next.
    void CheckNeedHidePanel();
    void SetText(int txtId);
    void SetText(std::string_view txt);

private:
    void Load(const Properties& properties) override;
    void Start() override;
    void Update() override;

    void InitRewardLook();
    void ShowAvailability(float delay);

    Ref<Node> m_coinIcon;
    Ref<Node> m_coinBackObj;
    Ref<Node> m_watchAdObj;
    Ref<Node> m_waitObj;
    Ref<Text> m_infoLabel;
    Ref<Text> m_rewardLabel;
    Ref<Button> m_viewButton;
    float m_timeToCheckAdsAvailable = 2;
};
