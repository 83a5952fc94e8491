/*
 * Takes a purchase from the request to the credited coins. `InitializePurchasing` offers the pack
 * ids to the shop, and `OnInitialized` keeps the products and copies their prices into the table
 * of packs. `BuyConsumable` notes the promised extra coins before `BuyProductID` hands over to the
 * shop. The shop later answers through `ProcessPurchase` or `OnPurchaseFailed`, and either one
 * closes the wait dialog.
 */
#include "economy/store/purchaser.h"

#include "core/analytics_bridge.h"
#include "core/core.h"
#include "economy/offers/x_coins.h"
#include "economy/store/store_functions.h"
#include "platform/device.h"

#include <algorithm>

REGISTER_COMPONENT(Purchaser);

using engine::Log;

namespace {

/// The latest credited transactions, oldest first, with spaces between.
constexpr std::string_view kCreditedFlag = "credited_transactions";
constexpr std::size_t kTransactionsRemembered = 30;

std::string AdditionalCoinsFlag(std::string_view productId) {
    return Format("additional_coins_{0}", productId);
}

// Reading also clears the flag, so one promise pays out once.
int TakeAdditionalCoins(std::string_view productId) {
    const int coins = Profile().GetIntFlagByName(AdditionalCoinsFlag(productId));
    Profile().ClearFlag(AdditionalCoinsFlag(productId));
    return coins;
}

void PromiseAdditionalCoins(std::string_view productId, int coins) {
    // A purchase without extra coins wipes what an earlier offer left under this product, which
    // would otherwise be paid now. A new promise is saved at once, because the purchase may end in
    // a later run of the game.
    if (coins > 0) {
        Profile().SetIntFlag(AdditionalCoinsFlag(productId), coins);
        App().SaveToDisk();
    } else {
        Profile().ClearFlag(AdditionalCoinsFlag(productId));
    }
}

/// False when it is noted already.
bool NoteTransaction(std::string_view transactionId) {
    std::vector<std::string> credited = engine::Words(Profile().GetFlagByName(kCreditedFlag));
    if (std::ranges::find(credited, transactionId) != credited.end()) {
        return false;
    }
    // With 30 noted, the oldest makes room for the new one, so the flag stops growing.
    if (credited.size() >= kTransactionsRemembered) {
        credited.erase(credited.begin());
    }
    credited.emplace_back(transactionId);
    Profile().SetFlagByName(kCreditedFlag, engine::Join(credited, " "));
    return true;
}

// Changes the profile without saving it; `ProcessPurchase` saves afterwards, so that the coins and
// the noted transaction reach the disk together.
void Credit(const platform::Product& product, std::string_view transactionId) {
    const int additionalCoins = TakeAdditionalCoins(product.id);
    CommonFunctions::WasRealPurchase(product.storeSpecificId, additionalCoins);
    PlaySound("purchase");
    // Buying any pack uses up the running coin offer.
    if (App().m_xCoins->HasRecord()) {
        App().m_xCoins->ClearXCoinInfo();
    }
    Profile().SaveRealPurchaseDate(product.id);
    AnalyticsBridge::RealPayment(product.localizedPrice,
                                 product.storeSpecificId + (additionalCoins > 0 ? "_addcoins" : ""),
                                 product.isoCurrencyCode, transactionId);
}

}  // namespace

// Starting the shop

void Purchaser::InitializePurchasing() {
    if (IsInitialized()) {
        return;
    }
    std::vector<std::string> productIds;
    for (const auto& [sku, pack] : Globals.gCoinsOffersInfo) {
        productIds.push_back(sku);
    }
    engine::Device().purchases.Initialize(std::move(productIds), *this);
}

void Purchaser::OnInitialized(const std::vector<platform::Product>& products) {
    Globals.gRealPurchasesWasInitialized = true;
    m_StoreController = &engine::Device().purchases;
    m_products = products;
    for (const platform::Product& product : products) {
        // A product without a pack is skipped; for the others the pointer leads into the global
        // table, so these writes are what the store's buttons show.
        if (StoreOffersInfo* pack = CommonFunctions::GetRealPurchaseBySKU(product.id)) {
            pack->m_price = product.localizedPriceString;
            pack->m_isoCurrencyCode = product.isoCurrencyCode;
            pack->m_isoPrice = static_cast<double>(product.localizedPrice);
        }
    }
}

void Purchaser::OnInitializeFailed(std::string_view reason) {
    // The controller stays null, so `BuyProductID` goes on stopping at its first check.
    Log(Format("OnInitializeFailed InitializationFailureReason:{0}", reason));
}

// Buying

bool Purchaser::IsOnSale(std::string_view productId) const {
    return std::ranges::any_of(m_products, [productId](const platform::Product& product) {
        return product.id == productId && product.availableToPurchase;
    });
}

void Purchaser::BuyConsumable(std::string_view productName, int additionalCoins) {
    App().StartNoInternetDialogIfNeed();
    // The promise must be in the profile before the shop is asked, since crediting reads it from
    // there. It is left out for a product not on sale, as no answer would come to clear it. Before
    // the shop has answered, the product list is empty and nothing is on sale.
    if (IsOnSale(productName)) {
        PromiseAdditionalCoins(productName, additionalCoins);
    }
    BuyProductID(productName);
}

void Purchaser::BuyProductID(std::string_view productId) {
    if (!IsInitialized()) {
        Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    // Sent before the sale check, so the event counts attempts on unavailable products too.
    AnalyticsBridge::CustomEventWithParams("start_real_purchase", "item", productId);
    if (!IsOnSale(productId)) {
        Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    // Opened before the request, so that the shop's answer finds the dialog there to close.
    CurrentBoard()->StartDialog("WaitDialog", {.needFullShow = false});
    Log(Format("Purchasing product asychronously: '{0}'", productId));
    m_StoreController->InitiatePurchase(productId);
}

Purchaser::Processing Purchaser::ProcessPurchase(const platform::Product& product, std::string_view transactionId) {
    App().CloseWaitDialog();
    Log(Format("ProcessPurchase: PASS. Product: '{0}'", product.id));
    // A transaction delivered again skips the credit but is still saved and answered. If the save
    // fails, PENDING keeps the purchase open, and the next delivery in this run finds the note and
    // only tries the save again. If the game is killed first, neither note nor coins are on the
    // disk, and the next delivery credits both.
    if (NoteTransaction(transactionId)) {
        Credit(product, transactionId);
    }
    return App().SaveToDisk() ? Processing::COMPLETE : Processing::PENDING;
}

void Purchaser::OnPurchaseFailed(const platform::Product& product, std::string_view reason) {
    App().CloseWaitDialog();
    // Called only to clear the promise; the number is not needed.
    TakeAdditionalCoins(product.id);
    Log(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificId, reason));
}

void Purchaser::RestorePurchases() const {
    Log(IsInitialized() ? "RestorePurchases FAIL. Not supported on this platform. Current = Linux"
                        : "RestorePurchases FAIL. Not initialized.");
}
