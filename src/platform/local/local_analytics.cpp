/*
 * Writes each analytics report as one JSON object on a line of its own. The reporting methods only
 * pick a type and gather fields; they all end in Append, which stamps the time, turns the object
 * into text and adds it to the file. Append opens and closes the file each time, so nothing is
 * buffered between reports. Initialize creates the data folder, and until that folder exists
 * reports are silently lost.
 */
#include "platform/local/local_analytics.h"

#include "platform/clock.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

// The implicit constructor lets a caller pass a bare braced list of pairs. Json::object refuses a
// list that isn't pairs, so the update in Append is given an object, even for an empty list.
struct LocalAnalytics::Fields {
    Fields(Json::initializer_list_t pairs) : json(Json::object(pairs)) {}
    Json json;
};

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataFolder, const Clock& clock, std::uintmax_t maxFileBytes)
    : m_file(dataFolder / "analytics.jsonl"), m_clock(clock), m_maxFileBytes(maxFileBytes) {}

void LocalAnalytics::Initialize(std::string_view, std::string_view) {
    // A folder that can't be created is no reason to stop the game: the file then fails to open
    // and the reports go nowhere.
    std::error_code ignored;
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    Append("start", Fields(Json::initializer_list_t{}));
}

void LocalAnalytics::CustomEvent(std::string_view name, const Parameters& parameters) {
    Json values = Json::object();
    // The visitor assigns the held alternative itself, so a number stays a JSON number and isn't
    // turned into text.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
    Append("event", {{"name", name}, {"parameters", values}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Append("user_property", {{"name", name}, {"value", value}});
}

void LocalAnalytics::SetCurrentLevel(int level) {
    Append("current_level", {{"level", level}});
}

void LocalAnalytics::LevelUp(int level, const Resources& resources) {
    Append("level_up", {{"level", level}, {"resources", resources}});
}

void LocalAnalytics::StartProgression(std::string_view location) {
    Append("progression_start", {{"location", location}});
}

void LocalAnalytics::EndProgression(std::string_view location, const ProgressionResult& result) {
    Append("progression_end",
           {{"location", location}, {"success", result.success}, {"earned", result.earned}, {"spent", result.spent}});
}

void LocalAnalytics::RealPayment(std::string_view transactionId, float price, std::string_view product,
                                 std::string_view currency) {
    Append("real_payment",
           {{"transaction", transactionId}, {"price", price}, {"product", product}, {"currency", currency}});
}

void LocalAnalytics::InAppPurchase(std::string_view itemId, std::string_view itemType, int amount, int price,
                                   std::string_view currency) {
    Append("in_app_purchase",
           {{"item", itemId}, {"item_type", itemType}, {"amount", amount}, {"price", price}, {"currency", currency}});
}

void LocalAnalytics::TutorialStep(int step) {
    Append("tutorial_step", {{"step", step}});
}

void LocalAnalytics::Append(std::string_view type, Fields fields) {
    Json report = {{"time", m_clock.NowMilliseconds() - Clock::kUnixEpochMilliseconds}, {"type", type}};
    // Fields with the same key would replace "time" or "type", so a new report must not use those
    // two names.
    report.update(fields.json);
    // Without the replace handler, a string that isn't valid UTF-8 would make dump throw.
    const std::string line = report.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    // With a limit of 262144, a file of 262100 bytes and a line of 60 would reach 262160, so the
    // file is moved aside first. Reaching the limit exactly is allowed. A missing file sets the
    // error, which skips this and lets the append create it.
    if (!error && size + line.size() > m_maxFileBytes) {
        std::filesystem::rename(m_file, m_file.parent_path() / "analytics.old.jsonl", error);
        if (error)
            return;  // dropping a report is better than growing without bound
    }
    std::ofstream(m_file, std::ios::app | std::ios::binary) << line;
}

}  // namespace platform
