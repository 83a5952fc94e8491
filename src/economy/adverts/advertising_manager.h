#pragma once

#include "platform/adverts.h"

#include <functional>
#include <memory>
#include <string>

/// Keeps one rewarded advert and one interstitial loaded, from the network of this build, and shows them on request.
///
/// `GameApp` makes the only one on its third frame, as `m_adsManager`. While an advert is on the screen no dialog can
/// be hidden, so whoever asked for it is still there when its action runs.
class AdvertisingManager {
public:
    using Action = std::function<void()>;

    AdvertisingManager();
    AdvertisingManager(const AdvertisingManager&) = delete;
    AdvertisingManager& operator=(const AdvertisingManager&) = delete;

    bool IsAdsShowNow() const { return m_isAdsShow; }

    bool IsRewardedAdReady() const;
    /// Does nothing unless one is ready. `reward` runs when the advert closes, if it was watched to the end.
    void ShowRewardedAds(Action reward);

    bool IsInterstitialAdReady() const;
    /// Does nothing unless one is ready. `afterwards` runs when the advert closes.
    void ShowInterstitialAds(Action afterwards);

private:
    void InitIdAds();
    platform::AdvertEvents InterstitialEvents();
    platform::AdvertEvents RewardedEvents();

    void CreateInterstitialAd();
    void CreateRewardedAds();
    void DestroyInterstitialAds();

    void OnInterstitialClosed();
    void OnRewardedClosed();
    void AddUserRewardAfterAd();

    // The primary network's
    std::unique_ptr<platform::PrimaryAdverts::Advert> m_interstitialAds;
    std::unique_ptr<platform::PrimaryAdverts::Advert> m_rewardedAds;
    std::string m_interstitialAdsId;
    std::string m_rewardedAdsId;

    bool m_isAdsShow = false;
    bool m_rewardedAdWasFullyShown = false;
    Action m_addUserRewardAfterAd;
};
