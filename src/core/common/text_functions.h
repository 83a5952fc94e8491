#pragma once

#include "engine/prelude.h"

#include <string>
#include <string_view>

/// Numbers, colours and times as text.
namespace CommonFunctions {

/// A fraction as the profile and the features' records store it: up to seven significant digits, never an exponent.
std::string ToSavedNumber(double value);
std::string ToSavedNumber(float value);

/// "#RRGGBBAA".
std::string ConvertColorToHex(Color color);
/// "1234567" as "1,234,567".
std::string SeparteDigitsStr(std::string_view inStr);
std::string RemoveSymbol(std::string_view inStr, std::string_view symbol);
/// Today on the cheat-resistant clock, in the order that the player's language writes it.
std::string GetCurrentDateShortStr();

/// "04:59" or "1:02:05".
std::string GetTimeStr(double seconds);
/// The two largest units, as in "01 h 02 m".
std::string GetTimeHoursAndMinutes(double seconds);
std::string GetUnlimitedHeartsTimeStr(double seconds);
std::string GetUnlimitedHeartsTimeStrForStore(int timeSec);

}  // namespace CommonFunctions
