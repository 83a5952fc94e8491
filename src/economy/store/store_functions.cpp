/*
 * Looks up coin packs by product id or index, credits them, maps offer ids to names and to each
 * other, and decides when a forced advert may be shown. The pack functions search
 * `Globals.gCoinsOffersInfo` directly, while the offer functions work from the id series below.
 * The advert functions read the player's progress and purchases from the profile.
 */
#include "economy/store/store_functions.h"

#include "core/core.h"

#include <algorithm>
#include <array>
#include <optional>

namespace CommonFunctions {
namespace {

/// Products that differ only in the number at the end of their id, from 1 to `count`.
struct OfferSeries {
    std::string_view prefix;
    int count;

    std::string Sku(int number) const { return Format("{0}{1}", prefix, number); }
    // Compares whole ids, so a number above `count` or any extra text after it gives no number.
    std::optional<int> NumberOf(std::string_view sku) const {
        for (int number = 1; number <= count; ++number) {
            if (sku == Sku(number)) {
                return number;
            }
        }
        return std::nullopt;
    }
};

constexpr OfferSeries kStoreOffers{"com.marlowick.mirevalestoreoffer", 6};
constexpr OfferSeries kCoinsOffers{"com.marlowick.mirevalecoinsoffer", 5};
constexpr OfferSeries kSpecialOffers{"com.marlowick.mirevalespecialoffer", 3};
constexpr std::string_view kStarterOffer = "com.marlowick.mirevalestarter";

constexpr int kFirstStoreOfferTextId = 30;
constexpr int kStarterOfferTextId = 50;
constexpr int kFirstSpecialOfferTextId = 51;
constexpr int kUpperOfferTextId = 54;

/// Forced adverts begin after this hand of the first of these turns, and come more often after that of the second.
constexpr int kGateHand = 4;
constexpr int kFirstGateTurn = 9;
constexpr int kSecondGateTurn = 11;

bool HasPassedGate(int turnId) {
    return Profile().GetLevelResult(turnId, kGateHand) > 0;
}

}  // namespace

// The pointer leads into the global table itself, so a caller's changes, such as the shop's
// prices, are seen by everyone who reads the table.
StoreOffersInfo* GetRealPurchaseBySKU(std::string_view skuName) {
    for (auto& [sku, pack] : Globals.gCoinsOffersInfo) {
        if (sku == skuName) {
            return &pack;
        }
    }
    myassert(false, Format("There is no coin pack \"{0}\"", skuName));
    return nullptr;
}

const StoreOffersInfo* GetStoreCoinsInfo(int idx) {
    for (const auto& [sku, pack] : Globals.gCoinsOffersInfo) {
        if (pack.m_idx == idx) {
            return &pack;
        }
    }
    myassert(false, Format("There is no coin pack {0}", idx));
    return nullptr;
}

void WasRealPurchase(std::string_view purchaseName, int additionalCoinsOffer) {
    // A pack of 500 coins with 500 extra adds 1000 in one change. For an unknown pack nothing is
    // added, the extra coins included.
    if (const StoreOffersInfo* pack = GetRealPurchaseBySKU(purchaseName)) {
        Profile().ChangeCoinsCount(pack->m_coins + additionalCoinsOffer, true);
    }
}

void SetSpendItemInLevel(const std::string& itemName, int delta) {
    Globals.gSpendItemsInLevel[itemName] += delta;
}

std::string GetProductNameBySKU(std::string_view sku) {
    // Tested first, so an id with this word in it gets the upper offer's name whatever series it
    // belongs to.
    if (engine::Contains(sku, "upper")) {
        return GameText(kUpperOfferTextId);
    }
    if (const std::optional<int> number = kStoreOffers.NumberOf(sku)) {
        // The texts lie in a row: number 1 gives 30 and number 6 gives 35.
        return GameText(kFirstStoreOfferTextId + *number - 1);
    }
    if (const std::optional<int> number = kSpecialOffers.NumberOf(sku)) {
        return GameText(kFirstSpecialOfferTextId + *number - 1);
    }
    // The assertion hands back its condition, so one check both reports an unknown id and picks
    // the empty name.
    return myassert(sku == kStarterOffer, Format("There is no offer \"{0}\"", sku)) ? GameText(kStarterOfferTextId)
                                                                                    : "";
}

std::string GetOfferSkuForAddCoinsFromLastPurchase(std::string_view lastPurchaseSku) {
    // A coins offer leads to the store offer of the same number, so number 3 gives store offer 3.
    // A store offer leads to itself, and anything else to number 1. The coins series must not
    // outgrow the store series, or the result would be an id outside it.
    const int fallback = kCoinsOffers.NumberOf(lastPurchaseSku).value_or(1);
    return kStoreOffers.Sku(kStoreOffers.NumberOf(lastPurchaseSku).value_or(fallback));
}

bool IsBuyOffer(std::string_view sku) {
    // Matched anywhere in the id, so a longer id that contains a mark counts as well.
    constexpr std::array kMarks{"mirevalestarter", "mirevalespecialoffer1", "mirevalespecialoffer2",
                                "mirevalespecialoffer3"};
    return std::ranges::any_of(kMarks, [sku](std::string_view mark) { return engine::Contains(sku, mark); });
}

bool IsNeedShowForceAds() {
    // Checked before the counter, so that calls made by paying or early players don't use it up.
    if (Profile().GetRealPurchasesCount() > 0 || !HasPassedGate(kFirstGateTurn)) {
        return false;
    }
    // From 2, two calls return false and the third asks for an advert. Nothing here sets the
    // counter up again.
    if (Globals.gCountToForceAds > 0) {
        --Globals.gCountToForceAds;
        return false;
    }
    return App().IsAdAvailable(true);
}

int GetCountToShowForceAds() {
    return HasPassedGate(kSecondGateTurn) ? 1 : 2;
}

}  // namespace CommonFunctions
