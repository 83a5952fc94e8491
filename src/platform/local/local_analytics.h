#pragma once

#include "platform/analytics.h"

#include <cstdint>
#include <filesystem>

namespace platform {

class Clock;

/// Analytics that never leave the device: each report is one line of JSON in "analytics.jsonl".
///
/// When the file is full it becomes "analytics.old.jsonl", so the two never hold more than twice `maxFileBytes`.
/// The keys are not needed here, and are never written.
class LocalAnalytics : public Analytics {
public:
    static constexpr std::uintmax_t kDefaultMaxFileBytes = 256 * 1024;

    LocalAnalytics(const std::filesystem::path& dataFolder, const Clock& clock,
                   std::uintmax_t maxFileBytes = kDefaultMaxFileBytes);

    void Initialize(std::string_view applicationKey, std::string_view secretKey) override;

    void CustomEvent(std::string_view name, const Parameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetCurrentLevel(int level) override;
    void LevelUp(int level, const Resources& resources) override;
    void StartProgression(std::string_view location) override;
    void EndProgression(std::string_view location, const ProgressionResult& result) override;
    void RealPayment(std::string_view transactionId, float price, std::string_view product,
                     std::string_view currency) override;
    void InAppPurchase(std::string_view itemId, std::string_view itemType, int amount, int price,
                       std::string_view currency) override;
    void TutorialStep(int step) override;

private:
    struct Fields;

    void Append(std::string_view type, Fields fields);

    std::filesystem::path m_file;
    const Clock& m_clock;
    std::uintmax_t m_maxFileBytes;
};

}  // namespace platform
