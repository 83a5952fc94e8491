#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line to the log.
void Log(std::string_view line);

/// Logs a line and counts it as an error: something that a sound game on sound assets never does.
/// `where`, a place in the code, goes only into the list of errors.
void ReportError(std::string_view line, std::string_view where = {});

/// The errors since the engine started: how many, and the first hundred of them.
int ErrorCount();
const std::vector<std::string>& Errors();
void ClearErrors();

/// Sends log lines somewhere else than to standard error; an empty function restores that.
void SetLogSink(std::function<void(std::string_view)> sink);

void ReportSlip(const std::exception& slip);

/// Calls into the game. What it throws is reported, and the caller goes on.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& slip) {
        ReportSlip(slip);
    }
}

}  // namespace engine
