/// The profile's history of real-money purchases. Each entry is the product id, "|" and the play time in seconds.

#include "core/assertion.h"
#include "core/profile/flags.h"
#include "core/profile/user.h"
#include "engine/text_utils.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kHistoryLength = 10;

/// 0 is the newest.
std::string EntryFlag(int index) {
    return engine::Format("real_purchase_{0}", index);
}

/// The highest of the numbered products from 1 to `count` that was bought, and 1 when none was.
int HighestBought(const User& user, std::string_view product, int count) {
    while (count > 1 && !user.IsWasRealPurchase(engine::Format("com.marlowick.{0}{1}", product, count))) {
        --count;
    }
    return count;
}

}  // namespace

// Moves the entries one place up and puts the new one at 0. At most nine are moved, so in a full
// history the tenth is overwritten and lost.
void User::SaveRealPurchaseDate(std::string_view sku) {
    int kept = 0;
    while (kept < kHistoryLength - 1 && !GetFlagByName(EntryFlag(kept)).empty()) {
        ++kept;
    }
    // Runs from the oldest down, so that each entry is copied before it is overwritten: with three
    // entries, 2 goes to 3, 1 to 2 and 0 to 1.
    for (int index = kept; index > 0; --index) {
        SetFlagByName(EntryFlag(index), GetFlagByName(EntryFlag(index - 1)));
    }
    SetFlagByName(EntryFlag(0), engine::Format("{0}|{1}", sku, m_inGameTime));
    IncrementFlag(Flag::kRealPurchaseCount);
}

int User::GetRealPurchasesCount() const {
    return GetIntFlagByName(Flag::kRealPurchaseCount);
}

// Searches within each entry, as the play time follows the product id. Purchases that have dropped
// out of the history are not found.
bool User::IsWasRealPurchase(std::string_view sku) const {
    for (int index = 0; index < kHistoryLength; ++index) {
        if (engine::Contains(GetFlagByName(EntryFlag(index)), sku)) {
            return true;
        }
    }
    return false;
}

bool User::IsHaveRealPurchase() const {
    return m_flags.contains(EntryFlag(0));
}

// An entry ending in "|1200" at play time 1500 gives 300. With no entry, or one not made of two
// fields, the time stays at `kNever` and the id is empty. An unreadable time counts as 0.
std::string User::GetLastPurchaseInfo(int& ingameTimeFromPurchase) const {
    constexpr int kNever = 99999999;
    ingameTimeFromPurchase = kNever;
    const std::string entry = GetFlagByName(EntryFlag(0));
    const std::vector<std::string> fields = engine::Split(entry, '|');
    if (entry.empty() || !myassert(fields.size() == 2)) {
        return "";
    }
    const std::optional<int> boughtAt = engine::ParseInt(fields[1]);
    myassert(boughtAt.has_value());
    ingameTimeFromPurchase = m_inGameTime - boughtAt.value_or(0);
    return fields[0];
}

std::string User::GetLastEnabledOfferInfo(int& ingameTimeFromLastEnabledOffer) const {
    ingameTimeFromLastEnabledOffer = m_ingameTimeFromLastEnabledOffer;
    return GetFlagByName(Flag::kLastEnabledOffer);
}

// The result runs from 1 to 3: offers 3, 4 and 5 all give 3.
int User::GetCoinsShift() const {
    return std::min(HighestBought(*this, "mirevalecoinsoffer", 5), 3);
}

int User::GetOfferShift() const {
    return std::min(HighestBought(*this, "mirevalestoreoffer", 6), 5);
}
