#pragma once

#include "core/app/timed_feature.h"

#include <optional>
#include <string>

struct XCoinsInfo {
    std::string m_name;      // "x2" doubles; "x1" shows nothing
    double m_activTime = 0;  // seconds left
};

/// The double-coins offer: a player who keeps starting the game nearly broke gets twice the coins of a pack, for a day
/// or until the first purchase.
///
/// The running offer is saved in the flag "active_xCoin". Once begun it runs its day at every launch, however many
/// coins the player has by then.
class XCoins final : public TimedFeature {
public:
    const std::optional<XCoinsInfo>& Info() const { return m_xCoinsInfo; }
    bool HasRecord() const override { return m_xCoinsInfo.has_value(); }
    /// What a pack's coins are multiplied by just now.
    int Multiplier() const;

    /// Whether the offer is due.
    bool CheckNeedInitInfo() const;
    /// When it is due and not running yet: restores the saved offer or starts a new one. The start calls it once the
    /// time away is counted, before the launch is counted, and the map calls it again.
    void TryInitXCoinsInfo();
    void UpdateXCoinTime(double timeDelta);
    /// Ends the offer, and starts the count of launches anew.
    void ClearXCoinInfo();

private:
    void OnProfileLoaded() override;
    void OnTimePassed(double seconds) override { UpdateXCoinTime(seconds); }
    void OnProfileSaving(XmlElement& /*root*/) override { SaveActiveXCoinInfo(); }

    bool TryLoadXCoinInfo();
    void SaveActiveXCoinInfo() const;

    std::optional<XCoinsInfo> m_xCoinsInfo;
};
