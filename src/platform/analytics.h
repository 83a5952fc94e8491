/*
 * An abstract client through which the game reports events, progress and payments, so that callers
 * don't depend on how a platform sends them.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The analytics service's client. A report never fails towards its caller: one that cannot be sent is dropped.
class Analytics {
public:
    using Parameters = std::map<std::string, std::variant<int, std::string>>;
    using Resources = std::map<std::string, int>;

    // By default a failure with nothing earned or spent, so a caller fills in only what applies.
    struct ProgressionResult {
        bool success = false;
        Resources earned;
        Resources spent;
    };

    virtual ~Analytics() = default;

    virtual void Initialize(std::string_view applicationKey, std::string_view secretKey) = 0;

    // Each parameter is a whole number or a text; other types must be converted first.
    virtual void CustomEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetCurrentLevel(int level) = 0;
    virtual void LevelUp(int level, const Resources& resources) = 0;
    virtual void StartProgression(std::string_view location) = 0;
    // No id comes back from `StartProgression`, so the location is all that ties an end to its
    // start.
    virtual void EndProgression(std::string_view location, const ProgressionResult& result) = 0;
    virtual void RealPayment(std::string_view transactionId, float price, std::string_view product,
                             std::string_view currency) = 0;
    // The price is a whole number here, unlike in `RealPayment`.
    virtual void InAppPurchase(std::string_view itemId, std::string_view itemType, int amount, int price,
                               std::string_view currency) = 0;
    virtual void TutorialStep(int step) = 0;
};

}  // namespace platform
