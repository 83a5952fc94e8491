/*
 * Checks that analytics reports are kept as one JSON object per line, in two files that stay
 * within a size bound.
 */
#include "platform/clock.h"
#include "platform/local/local_analytics.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

// Stands still 7 ms after the Unix epoch, which is why the expected line holds "time":7.
struct StoppedClock : platform::Clock {
    std::int64_t NowMilliseconds() const override { return kUnixEpochMilliseconds + 7; }
};

TEST(LocalAnalytics, KeepsTheNewestReportsWithinItsBoundAndNeverTheKeys) {
    const auto folder = std::filesystem::temp_directory_path() / ("mirevale_analytics_" + std::to_string(getpid()));
    const auto read = [&](const char* name) {
        return (std::ostringstream() << std::ifstream(folder / name).rdbuf()).str();
    };
    StoppedClock clock;
    platform::LocalAnalytics analytics(folder, clock, 400);

    analytics.Initialize("application-key", "secret-key");
    // The whole file is compared, so neither key can have been written to it.
    EXPECT_EQ(read("analytics.jsonl"), "{\"time\":7,\"type\":\"start\"}\n");

    // Fifty reports come to more than 2,000 bytes, beyond what two files of 400 can hold, so older
    // ones have to go while the last stays.
    for (int coins = 1; coins <= 50; ++coins)
        analytics.CustomEvent("inventory_count", {{"coins", coins}, {"note", "a \"quote\""}});
    EXPECT_THAT(read("analytics.jsonl"), testing::EndsWith(R"("parameters":{"coins":50,"note":"a \"quote\""}})"
                                                           "\n"));
    EXPECT_LE(read("analytics.jsonl").size(), 400u);
    EXPECT_LE(read("analytics.old.jsonl").size(), 400u);

    std::filesystem::remove_all(folder);
}

}  // namespace
