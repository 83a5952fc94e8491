#pragma once

#include "engine/prelude.h"
#include "platform/purchases.h"

#include <string_view>
#include <vector>

/// Sells the coin packs for real money. It sits on the application object, and is the shop's listener.
///
/// Paid coins are never lost or doubled, whenever the game is killed. A product is given up only once the profile that
/// holds its coins is on the disk, and that same profile remembers the transaction, in case the shop delivers it again.
/// The extra coins that an offer promised wait in the profile too, by product, until the purchase ends.
class Purchaser final : public Component, private platform::Purchases::Listener {
public:
    /// Registers `Globals.gCoinsOffersInfo` with the shop, which answers on a later frame.
    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController != nullptr; }

    /// Starts buying a pack, or tells the player that the shop can't be reached.
    void BuyConsumable(std::string_view productName, int additionalCoins);
    void BuyProductID(std::string_view productId);
    /// Only Apple's shops restore purchases, so this only says why it can't.
    void RestorePurchases() const;

private:
    using Processing = platform::Purchases::Processing;

    void OnInitialized(const std::vector<platform::Product>& products) override;
    void OnInitializeFailed(std::string_view reason) override;
    Processing ProcessPurchase(const platform::Product& product, std::string_view transactionId) override;
    void OnPurchaseFailed(const platform::Product& product, std::string_view reason) override;

    bool IsOnSale(std::string_view productId) const;

    platform::Purchases* m_StoreController = nullptr;  // none until the shop has answered
    std::vector<platform::Product> m_products;
};
