/*
 * Turns numbers, colours, dates and durations into text. Durations given as doubles are first cut
 * to whole seconds within the range of an int, then split by division and remainder into days,
 * hours, minutes and seconds. The unit names come from the game's text table, while padding and
 * separators are added here.
 */
#include "core/common/text_functions.h"

#include "core/core.h"
#include "platform/clock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <limits>

namespace CommonFunctions {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

/// The text ids of the units.
namespace Countdown {
constexpr int kDays = 3045, kHours = 3042, kMinutes = 3044, kSeconds = 3046;
}
namespace Unlimited {
constexpr int kDays = Countdown::kDays, kHours = 26, kMinutes = 27;
}

std::string TwoDigits(int number) {
    return (number <= 9 ? "0" : "") + ToString(number);
}

std::string TwoUnits(const std::string& first, int firstUnitId, int second, int secondUnitId) {
    return Format("{0} {1} {2} {3}", first, GameText(firstUnitId), TwoDigits(second), GameText(secondUnitId));
}

/// A damaged save can hold any time at all.
int WholeSeconds(double seconds) {
    // The limits must come before the cast, because a double that doesn't fit an int has no
    // defined result. A negative time becomes 0.
    return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace

std::string ToSavedNumber(double value) {
    constexpr int kDigitsAfterTheFirst = 6;
    std::array<char, 32> text;
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific,
                                    kDigitsAfterTheFirst)
                          .ptr;
    double rounded = 0;
    std::from_chars(text.data(), end, rounded);
    return ToString(rounded);
}

std::string ToSavedNumber(float value) {
    // Rounding removes the noise of widening: 0.1f is about 0.10000000149 as a double, and is
    // saved as 0.1.
    return ToSavedNumber(static_cast<double>(value));
}

std::string ConvertColorToHex(Color color) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string hex = "#";
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // The fraction is dropped, so 0.5 gives 127, or "7F". Channels outside 0 to 1 are clamped,
        // which keeps both digit lookups inside the table.
        const int byte = Clamp(static_cast<int>(channel * 255), 0, 255);
        hex += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return hex;
}

std::string SeparteDigitsStr(std::string_view inStr) {
    std::string grouped(inStr);
    // Works from the right, so an insertion doesn't shift the places still to come: "1234567"
    // becomes "1234,567" and then "1,234,567".
    for (std::size_t end = grouped.size(); end > 3; end -= 3) {
        grouped.insert(end - 3, ",");
    }
    return grouped;
}

std::string RemoveSymbol(std::string_view inStr, std::string_view symbol) {
    return engine::ReplaceAll(inStr, symbol, "");
}

std::string GetCurrentDateShortStr() {
    using namespace std::chrono;
    // `sys_time` counts from 1970, so the clock's reading is shifted to that start first. No time
    // zone is applied.
    const sys_time<milliseconds> now{milliseconds(NowMilliseconds() - platform::Clock::kUnixEpochMilliseconds)};
    const year_month_day date(floor<days>(now));
    const bool slashes = Globals.gCurrentLangPostfix == "_en" || Globals.gCurrentLangPostfix == "_fr";
    return Format(slashes ? "{0}/{1}/{2}" : "{0}.{1}.{2}", TwoDigits(static_cast<int>(unsigned(date.day()))),
                  TwoDigits(static_cast<int>(unsigned(date.month()))), int(date.year()));
}

std::string GetTimeStr(double seconds) {
    const int timeSec = WholeSeconds(seconds);
    // Hours are taken off the minutes here and shown without padding: 3725 gives "1:02:05", and 65
    // gives "01:05".
    const std::string minutesAndSeconds = TwoDigits(timeSec % kHour / kMinute) + ":" + TwoDigits(timeSec % kMinute);
    return timeSec >= kHour ? Format("{0}:{1}", timeSec / kHour, minutesAndSeconds) : minutesAndSeconds;
}

std::string GetTimeHoursAndMinutes(double seconds) {
    const int time = WholeSeconds(seconds);
    const int days = time / kDay, hours = time % kDay / kHour, minutes = time % kHour / kMinute;
    if (days > 0) {
        // Full days with no full hour show minutes instead: a day and 300 seconds reads as 01 days
        // and 05 minutes, where "00" hours would say less.
        return hours > 0 ? TwoUnits(TwoDigits(days), Countdown::kDays, hours, Countdown::kHours)
                         : TwoUnits(TwoDigits(days), Countdown::kDays, minutes, Countdown::kMinutes);
    }
    return hours > 0 ? TwoUnits(TwoDigits(hours), Countdown::kHours, minutes, Countdown::kMinutes)
                     : TwoUnits(TwoDigits(minutes), Countdown::kMinutes, time % kMinute, Countdown::kSeconds);
}

std::string GetUnlimitedHeartsTimeStr(double seconds) {
    const int timeSec = WholeSeconds(seconds);
    if (timeSec >= kDay) {
        // The first number isn't padded but the second is: 93600 seconds give 1 and "02", with
        // their units.
        return TwoUnits(ToString(timeSec / kDay), Unlimited::kDays, timeSec % kDay / kHour, Unlimited::kHours);
    }
    if (timeSec >= kHour) {
        return TwoUnits(ToString(timeSec / kHour), Unlimited::kHours, timeSec % kHour / kMinute, Unlimited::kMinutes);
    }
    // Less than an hour is left, so this comes out as minutes and seconds with a colon.
    return GetTimeStr(timeSec);
}

std::string GetUnlimitedHeartsTimeStrForStore(int timeSec) {
    // Whole hours only: 5400 seconds show as 1.
    return Format("{0} {1}", timeSec / kHour, GameText(Unlimited::kHours));
}

}  // namespace CommonFunctions
