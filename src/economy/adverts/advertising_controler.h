#pragma once

#include "economy/adverts/advert_reward.h"
#include "engine/prelude.h"

class AdvertisingPanel;
class Dialog;

/// Offers an advert beside a dialog of the map, in a panel at the bottom left, and pays for one that was watched to the
/// end. What it pays depends on the dialog's type.
///
/// The map board has the only one. A dialog attaches it as it opens, and clears it as it closes.
class AdvertisingControler final : public Component {
public:
    /// Attaches it, and slides the panel in a second later. Nothing for a beginner, or when it is attached there
    /// already.
    void OfferBeside(Ref<Dialog> dialog);
    /// Detaches it, and slides the panel out for good. Harmless when there is none.
    void ClearAvertisingPanel();

    /// The panel is in, or on its way in.
    bool IsPanelShow() const { return m_isPanelShow; }

private:
    void Update() override;

    void Init(Ref<Dialog> callDialog);
    void CreateAdvertisingPanel();
    void ShowAdvertisingPanel(float delay);
    void ShowPanel();
    void HidePanel();
    /// Where its middle is when it is flush with the left edge, or just beyond it.
    float PanelX(bool shown) const;
    void FadeWithWaitingDialog() const;
    void UpdateVisualButtonShowAds();

    void ShowRewardedAds();
    void GiveReward();
    void GiveCoins();
    void CheckNeedUpdateOpenDialog();

    RewardForAdvertisingInfo m_rewardInfo;
    Ref<Dialog> m_callDialog;
    Ref<AdvertisingPanel> m_advertisingPanel;
    Tween m_moveAnimation;  // the wait for the slide in, and then the slide
    bool m_isPanelShow = false;
    int updateCnt = 0;
};
