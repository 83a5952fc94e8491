#pragma once

#include "platform/purchases.h"

#include <string>
#include <vector>

namespace platform {

class Clock;
class KeyValueStore;
class ServicePump;
class ServiceScreen;
struct ServiceConditions;

/// A test shop: it asks the player to confirm, and charges nothing.
///
/// Like a real one it is the keeper of what was bought. An order is on the disk before the game hears of it, and stays
/// there until the game answers `COMPLETE`; whatever is left is delivered again at the next start.
class LocalPurchases : public Purchases {
public:
    LocalPurchases(ServicePump& pump, ServiceScreen& screen, KeyValueStore& store, const Clock& clock,
                   const ServiceConditions& conditions)
        : m_pump(pump), m_screen(screen), m_store(store), m_clock(clock), m_conditions(conditions) {}

    void Initialize(std::vector<std::string> productIds, Listener& listener) override;
    void InitiatePurchase(std::string_view productId) override;

    struct Order {
        std::string transactionId;
        std::string productId;
    };
    /// Bought and not yet consumed, oldest first.
    std::vector<Order> OpenOrders() const;

private:
    void Start(const std::vector<std::string>& productIds);
    void PlaceOrder(const Product& product);
    void DeliverLater(const Order& order);
    void Consume(const Order& order);
    void Fail(const Product& product, std::string_view reason);
    bool StoreOrders(const std::vector<Order>& orders);

    ServicePump& m_pump;
    ServiceScreen& m_screen;
    KeyValueStore& m_store;
    const Clock& m_clock;
    const ServiceConditions& m_conditions;
    Listener* m_listener = nullptr;
    int m_ordersPlaced = 0;
};

}  // namespace platform
