#include "core/core.h"
#include "economy/offers/x_coins.h"
#include "map/feature_icon.h"

/// The double-coins offer on the map: it counts the time down, and leads to the coin store.
class XCoinsIcon final : public FeatureIcon {
    std::optional<double> TimeLeft() const override {
        const std::optional<XCoinsInfo>& offer = App().m_xCoins->Info();
        return offer ? std::optional(offer->m_activTime) : std::nullopt;
    }

    void Open() override { CurrentBoard()->StartStoreDialog("StoreCoinsDialog"); }
};

REGISTER_COMPONENT(XCoinsIcon);
