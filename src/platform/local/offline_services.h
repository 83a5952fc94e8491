/*
 * Stands in for the shop and the advert networks when there are none to use. Initialization is
 * still answered, through the pump, so that the game can carry on: the shop reports failure and
 * the adverts report that they are done. After that, requests do nothing and queries say that no
 * advert is there.
 */
#pragma once

#include "platform/adverts.h"
#include "platform/purchases.h"
#include "platform/service_pump.h"

namespace platform {

/// A shop that cannot be reached.
class OfflinePurchases : public Purchases {
public:
    explicit OfflinePurchases(ServicePump& pump) : m_pump(pump) {}

    void Initialize(std::vector<std::string> /*productIds*/, Listener& listener) override {
        // Holds the listener by reference, so it must still exist when the pump runs this.
        m_pump.Post([&listener] { listener.OnInitializeFailed("PurchasingUnavailable"); });
    }
    // Gives no answer at all, not even a failure; the listener was already told that the shop
    // didn't start.
    void InitiatePurchase(std::string_view /*productId*/) override {}

private:
    ServicePump& m_pump;
};

/// Advert networks that never have an advert.
class OfflineAdverts : public PrimaryAdverts, public SecondaryAdverts {
public:
    explicit OfflineAdverts(ServicePump& pump) : m_pump(pump) {}

    void Initialize(std::function<void()> done) override { m_pump.Post(std::move(done)); }
    std::unique_ptr<Advert> Create(AdvertKind, std::string_view, AdvertEvents) override {
        // The caller gets a real object and not null, so it can call Load and IsLoaded as on any
        // other advert.
        return std::make_unique<NeverLoaded>();
    }

    void Subscribe(AdvertKind, AdvertEvents) override {}
    void Cache(AdvertKind, std::string_view) override {}
    bool Has(AdvertKind, std::string_view) const override { return false; }
    void Show(AdvertKind, std::string_view) override {}

private:
    struct NeverLoaded : Advert {
        void Load() override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };

    ServicePump& m_pump;
};

}  // namespace platform
