#pragma once

#include <cstdint>
#include <string_view>

/// The device and the way between scenes.
namespace CommonFunctions {

/// Milliseconds on the cheat-resistant clock.
std::int64_t NowMilliseconds();
/// The seconds between two such readings.
double GetSeconds(std::int64_t after, std::int64_t befor);
bool IsConnectedToInternet();
/// Logs how long a step has taken since `befor`, a reading of `NowMilliseconds`.
void TimeSinceLoadingScene(std::int64_t befor, std::string_view from, std::string_view label);

/// The usual way back to the map: through the fade, at once.
void LoadMapBoard();

}  // namespace CommonFunctions
