#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Product {
    std::string id;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    float localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

/// The shop that sells consumable products for real money. It answers on a later frame.
class Purchases {
public:
    /// `PENDING` leaves the product with the shop, which delivers it again at the next start.
    enum class Processing { COMPLETE, PENDING };

    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void OnInitialized(const std::vector<Product>& products) = 0;
        virtual void OnInitializeFailed(std::string_view reason) = 0;
        virtual Processing ProcessPurchase(const Product& product, std::string_view transactionId) = 0;
        virtual void OnPurchaseFailed(const Product& product, std::string_view reason) = 0;
    };

    virtual ~Purchases() = default;

    /// The listener must live for as long as frames are run.
    virtual void Initialize(std::vector<std::string> productIds, Listener& listener) = 0;

    /// Ends in exactly one of `ProcessPurchase` and `OnPurchaseFailed`.
    virtual void InitiatePurchase(std::string_view productId) = 0;
};

}  // namespace platform
