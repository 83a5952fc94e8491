#include "economy/adverts/advertising_manager.h"

#include "core/analytics_bridge.h"
#include "core/globals.h"
#include "platform/configuration.h"
#include "platform/device.h"

#include <utility>

using platform::AdvertKind;

namespace {

/// Where the secondary network keeps our adverts.
constexpr std::string_view kLocation = "MainMenu";

platform::PrimaryAdverts& Primary() {
    return engine::Device().primaryAdverts;
}

platform::SecondaryAdverts& Secondary() {
    return engine::Device().secondaryAdverts;
}

}  // namespace

AdvertisingManager::AdvertisingManager() {
    if (Globals.gAmazonBuild) {
        Secondary().Subscribe(AdvertKind::INTERSTITIAL, InterstitialEvents());
        Secondary().Subscribe(AdvertKind::REWARDED, RewardedEvents());
    } else {
        Primary().Initialize([] {});
        InitIdAds();
    }
    CreateInterstitialAd();
    CreateRewardedAds();
}

void AdvertisingManager::InitIdAds() {
    m_interstitialAdsId = engine::Device().configuration.interstitialAdUnit;
    m_rewardedAdsId = engine::Device().configuration.rewardedAdUnit;
}

// Rewarded adverts

platform::AdvertEvents AdvertisingManager::RewardedEvents() {
    return {.opened = [this] { m_isAdsShow = true; },
            .earned = [this] { m_rewardedAdWasFullyShown = true; },
            .closed = [this] { OnRewardedClosed(); }};
}

void AdvertisingManager::CreateRewardedAds() {
    m_rewardedAdWasFullyShown = false;
    if (Globals.gAmazonBuild) {
        Secondary().Cache(AdvertKind::REWARDED, kLocation);
    } else {
        m_rewardedAds = Primary().Create(AdvertKind::REWARDED, m_rewardedAdsId, RewardedEvents());
        m_rewardedAds->Load();
    }
}

bool AdvertisingManager::IsRewardedAdReady() const {
    return Globals.gAmazonBuild ? Secondary().Has(AdvertKind::REWARDED, kLocation)
                                : m_rewardedAds && m_rewardedAds->IsLoaded();
}

void AdvertisingManager::ShowRewardedAds(Action reward) {
    if (!IsRewardedAdReady()) {
        return;
    }
    m_rewardedAdWasFullyShown = false;
    if (Globals.gAmazonBuild) {
        Secondary().Show(AdvertKind::REWARDED, kLocation);
    } else {
        m_rewardedAds->Show();
    }
    AnalyticsBridge::CustomEvent("start_show_ad");
    m_addUserRewardAfterAd = std::move(reward);
}

/// The reward comes last, so that a slip in it can't leave the dialogs locked.
void AdvertisingManager::OnRewardedClosed() {
    const bool earned = m_rewardedAdWasFullyShown;
    m_isAdsShow = false;
    CreateRewardedAds();
    if (earned) {
        AddUserRewardAfterAd();
    }
}

// Interstitials

platform::AdvertEvents AdvertisingManager::InterstitialEvents() {
    return {.opened = [this] { m_isAdsShow = true; }, .closed = [this] { OnInterstitialClosed(); }};
}

void AdvertisingManager::CreateInterstitialAd() {
    if (Globals.gAmazonBuild) {
        Secondary().Cache(AdvertKind::INTERSTITIAL, kLocation);
    } else {
        m_interstitialAds = Primary().Create(AdvertKind::INTERSTITIAL, m_interstitialAdsId, InterstitialEvents());
        m_interstitialAds->Load();
    }
}

void AdvertisingManager::DestroyInterstitialAds() {
    m_interstitialAds.reset();
}

bool AdvertisingManager::IsInterstitialAdReady() const {
    return Globals.gAmazonBuild ? Secondary().Has(AdvertKind::INTERSTITIAL, kLocation)
                                : m_interstitialAds && m_interstitialAds->IsLoaded();
}

void AdvertisingManager::ShowInterstitialAds(Action afterwards) {
    if (!IsInterstitialAdReady()) {
        return;
    }
    if (Globals.gAmazonBuild) {
        Secondary().Show(AdvertKind::INTERSTITIAL, kLocation);
        AnalyticsBridge::CustomEvent("start_show_interstitial");
    } else {
        m_interstitialAds->Show();
    }
    m_addUserRewardAfterAd = std::move(afterwards);
}

void AdvertisingManager::OnInterstitialClosed() {
    m_isAdsShow = false;
    DestroyInterstitialAds();
    CreateInterstitialAd();
    AddUserRewardAfterAd();
}

void AdvertisingManager::AddUserRewardAfterAd() {
    if (const Action action = std::exchange(m_addUserRewardAfterAd, nullptr)) {
        action();
    }
}
