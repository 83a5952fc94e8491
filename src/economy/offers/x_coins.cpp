#include "economy/offers/x_coins.h"

#include "core/core.h"
#include "map/feature_icon.h"

namespace {

constexpr int kMostCoins = 20;
constexpr int kFewestLaunches = 30;
constexpr double kDuration = 86400;
constexpr std::string_view kDoubleOffer = "x2";

}  // namespace

int XCoins::Multiplier() const {
    return m_xCoinsInfo && m_xCoinsInfo->m_name == kDoubleOffer ? 2 : 1;
}

bool XCoins::CheckNeedInitInfo() const {
    return Profile().m_coins <= kMostCoins &&
           Profile().GetIntFlagByName(Flag::kCountLoadingMinCoins) >= kFewestLaunches;
}

/// A new offer waits for `TryInitXCoinsInfo`. Started here, it would be charged the time away, which comes next.
void XCoins::OnProfileLoaded() {
    TryLoadXCoinInfo();
}

void XCoins::TryInitXCoinsInfo() {
    if (!m_xCoinsInfo && CheckNeedInitInfo() && !TryLoadXCoinInfo()) {
        m_xCoinsInfo = XCoinsInfo{std::string(kDoubleOffer), kDuration};
        Profile().Save(true);
    }
}

bool XCoins::TryLoadXCoinInfo() {
    const std::string record = Profile().GetFlagByName(Flag::kActiveXCoin);
    const std::vector<std::string> fields = engine::Split(record, '^');
    if (record.empty()) {
        return false;
    }
    if (!myassert(fields.size() >= 2, "The saved double-coins offer is malformed")) {
        Profile().ClearFlag(Flag::kActiveXCoin);
        return false;
    }
    m_xCoinsInfo = XCoinsInfo{fields[0], ParseSavedTime(fields[1], "double-coins offer")};
    return true;
}

void XCoins::SaveActiveXCoinInfo() const {
    if (m_xCoinsInfo) {
        const std::string seconds = CommonFunctions::ToSavedNumber(m_xCoinsInfo->m_activTime);
        Profile().SetFlagByName(Flag::kActiveXCoin, Format("{0}^{1}", m_xCoinsInfo->m_name, seconds));
    }
}

void XCoins::UpdateXCoinTime(double timeDelta) {
    if (m_xCoinsInfo) {
        m_xCoinsInfo->m_activTime -= timeDelta;
        if (m_xCoinsInfo->m_activTime <= 0) {
            ClearXCoinInfo();
        }
    }
}

void XCoins::ClearXCoinInfo() {
    if (m_icon) {
        m_icon->Get<FeatureIcon>()->DestroyIcon();
    }
    Profile().ClearFlag(Flag::kActiveXCoin);
    Profile().ClearFlag(Flag::kCountLoadingMinCoins);
    m_xCoinsInfo.reset();
}
