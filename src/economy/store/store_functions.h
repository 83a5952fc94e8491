#pragma once

#include <string>
#include <string_view>

struct StoreOffersInfo;

/// The bookkeeping of coin packs, offers and spending.
namespace CommonFunctions {

/// These give a row of `Globals.gCoinsOffersInfo`; null, after an assertion, when there is no such pack.
StoreOffersInfo* GetRealPurchaseBySKU(std::string_view skuName);
const StoreOffersInfo* GetStoreCoinsInfo(int idx);

/// Credits a bought pack and its extra coins.
void WasRealPurchase(std::string_view purchaseName, int additionalCoinsOffer);

/// Adds to what the level's analytics report says was spent.
void SetSpendItemInLevel(const std::string& itemName, int delta);

// Offer products. The shop sells none of them at present.

/// "", after an assertion, for any other product.
std::string GetProductNameBySKU(std::string_view sku);
std::string GetOfferSkuForAddCoinsFromLastPurchase(std::string_view lastPurchaseSku);
bool IsBuyOffer(std::string_view sku);

// Forced adverts, for players well into the game who have never paid.

/// Each call that could have shown one counts `Globals.gCountToForceAds` down.
bool IsNeedShowForceAds();
int GetCountToShowForceAds();

}  // namespace CommonFunctions
