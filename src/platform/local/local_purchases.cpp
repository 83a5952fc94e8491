/*
 * Plays the part of a shop, with orders kept in the key-value store. A purchase goes from the
 * confirmation sheet to PlaceOrder, which stores the order and only then posts its delivery; the
 * order is removed when the listener answers COMPLETE. Start delivers again whatever an earlier
 * run left open. Answers to the listener go through the pump, not from inside the caller's own
 * call. Initialize must come first, because it sets the listener that failures and deliveries use.
 */
#include "platform/local/local_purchases.h"

#include "platform/clock.h"
#include "platform/key_value_store.h"
#include "platform/local/service_conditions.h"
#include "platform/service_pump.h"
#include "platform/service_screen.h"

#include <fmt/core.h>

#include <sstream>

namespace platform {
namespace {

using Shop = ServiceConditions::Shop;

/// One order a line: its transaction id, a space and its product id.
constexpr std::string_view kOrdersKey = "local_shop_orders";

// Prices are whole cents, so the text of a price is made without rounding.
struct Listing {
    std::string_view productId;
    int cents;
};

constexpr Listing kListings[] = {
    {"marlowick.mirevalef2p.buy20coins", 199},    {"marlowick.mirevalef2p.buy100coins", 399},
    {"marlowick.mirevalef2p.buy350coins", 699},   {"marlowick.mirevalef2p.buy900coins", 1999},
    {"marlowick.mirevalef2p.buy2500coins", 3999},
};

/// A product that the shop doesn't list is not available.
Product Describe(std::string_view productId) {
    // An unlisted product still carries its id, so a failure can say which product it was about.
    Product product{.id = std::string(productId), .storeSpecificId = std::string(productId)};
    for (const Listing& listing : kListings) {
        if (listing.productId == productId) {
            product.availableToPurchase = true;
            product.localizedPrice = static_cast<float>(listing.cents) / 100;
            // 199 gives 1 and 99, so "$1.99"; the two-digit padding would turn 1905 into "$19.05"
            // and not "$19.5".
            product.localizedPriceString = fmt::format("${}.{:02}", listing.cents / 100, listing.cents % 100);
            product.isoCurrencyCode = "USD";
        }
    }
    return product;
}

}  // namespace

void LocalPurchases::Initialize(std::vector<std::string> productIds, Listener& listener) {
    // Only the address is kept, so the listener must outlive the posted work.
    m_listener = &listener;
    m_pump.Post([this, ids = std::move(productIds)] { Start(ids); });
}

void LocalPurchases::Start(const std::vector<std::string>& productIds) {
    if (m_conditions.shop == Shop::UNAVAILABLE) {
        m_listener->OnInitializeFailed("PurchasingUnavailable");
        return;
    }
    std::vector<Product> products;
    products.reserve(productIds.size());
    for (const std::string& id : productIds)
        products.push_back(Describe(id));
    // The listener hears of the products before any leftover order reaches it.
    m_listener->OnInitialized(products);
    for (const Order& order : OpenOrders())
        DeliverLater(order);
}

void LocalPurchases::InitiatePurchase(std::string_view productId) {
    const Product product = Describe(productId);
    if (m_conditions.shop == Shop::UNAVAILABLE) {
        Fail(product, "PurchasingUnavailable");
    } else if (!product.availableToPurchase) {
        Fail(product, "ProductUnavailable");
    } else {
        // The conditions are looked at again once the player answers, since they may change while
        // the sheet is open. The product is captured by value because this call has returned by
        // then.
        m_screen.Open(ServiceScreen::PurchaseSheet{product}, [this, product](bool confirmed) {
            if (!confirmed)
                Fail(product, "UserCancelled");
            else if (m_conditions.shop != Shop::WORKING)
                Fail(product, "PaymentDeclined");
            else
                PlaceOrder(product);
        });
    }
}

void LocalPurchases::PlaceOrder(const Product& product) {
    // The counter starts again at each run and the time tells runs apart; within one millisecond
    // the counter does. At time 5000 the first order is "local-5000-1". The id must hold no blank,
    // because OpenOrders splits on blanks.
    const Order order{fmt::format("local-{}-{}", m_clock.NowMilliseconds(), ++m_ordersPlaced), product.id};
    std::vector<Order> orders = OpenOrders();
    orders.push_back(order);
    if (StoreOrders(orders)) {
        DeliverLater(order);
    } else {
        Consume(order);  // or the store's next try at writing would make a purchase of it after all
        Fail(product, "Unknown");
    }
}

// Captures a copy of the order, which may come from a list that is gone when the delay ends. Any
// answer but COMPLETE leaves the order stored for the next Start.
void LocalPurchases::DeliverLater(const Order& order) {
    m_pump.Post(
        [this, order] {
            if (m_listener->ProcessPurchase(Describe(order.productId), order.transactionId) == Processing::COMPLETE)
                Consume(order);
        },
        m_conditions.deliverySeconds);
}

void LocalPurchases::Consume(const Order& order) {
    std::vector<Order> orders = OpenOrders();
    // Matched by transaction and not by product, since the same product may be open twice. An
    // order that is already gone changes nothing.
    std::erase_if(orders, [&](const Order& each) { return each.transactionId == order.transactionId; });
    StoreOrders(orders);
}

void LocalPurchases::Fail(const Product& product, std::string_view reason) {
    // The reason is copied into a string, as a view might not last until the pump runs.
    m_pump.Post([this, product, why = std::string(reason)] { m_listener->OnPurchaseFailed(product, why); });
}

std::vector<LocalPurchases::Order> LocalPurchases::OpenOrders() const {
    std::vector<Order> orders;
    // A missing key reads as no orders. Extraction skips blanks and line breaks alike, and an
    // incomplete last pair is dropped.
    std::istringstream lines(m_store.Get(kOrdersKey).value_or(""));
    for (Order order; lines >> order.transactionId >> order.productId;)
        orders.push_back(order);
    return orders;
}

// Replaces the whole list, and is true only if the flush reports that it was written.
bool LocalPurchases::StoreOrders(const std::vector<Order>& orders) {
    std::string lines;
    for (const Order& order : orders)
        lines += fmt::format("{} {}\n", order.transactionId, order.productId);
    m_store.Set(kOrdersKey, std::move(lines));
    return m_store.Flush();
}

}  // namespace platform
