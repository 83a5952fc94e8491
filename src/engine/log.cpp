/*
 * Keeps one log sink, an error count and a list of errors for the whole process. `ReportError`
 * records an error and passes its line on to `Log`, which uses the sink if one is set.
 */
#include "engine/log.h"

#include <fmt/core.h>

#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kErrorsKept = 100;

std::function<void(std::string_view)> gSink;
std::vector<std::string> gErrors;
int gErrorCount = 0;

}  // namespace

void Log(std::string_view line) {
    if (gSink) {
        gSink(line);
    } else {
        std::fputs(fmt::format("{}\n", line).c_str(), stderr);
    }
}

void ReportError(std::string_view line, std::string_view where) {
    // Counted before the cap is checked: after 150 errors the count is 150 and the list holds 100.
    ++gErrorCount;
    if (gErrors.size() < kErrorsKept) {
        gErrors.push_back(where.empty() ? std::string(line) : fmt::format("{} ({})", line, where));
    }
    Log(line);
}

void ReportSlip(const std::exception& slip) {
    ReportError(fmt::format("<color=red> ASSERTION! </color>{}", slip.what()));
}

int ErrorCount() {
    return gErrorCount;
}

const std::vector<std::string>& Errors() {
    return gErrors;
}

void ClearErrors() {
    gErrorCount = 0;
    gErrors.clear();
}

void SetLogSink(std::function<void(std::string_view)> sink) {
    gSink = std::move(sink);
}

}  // namespace engine
