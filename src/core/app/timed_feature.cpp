/*
 * Reads the seconds stored with a feature, so that callers get 0 for unreadable text and for
 * negative numbers.
 */
#include "core/app/timed_feature.h"

#include "core/assertion.h"

#include <algorithm>
#include <optional>

double ParseSavedTime(std::string_view text, std::string_view feature) {
    const std::optional<double> seconds = engine::ParseDouble(text);
    myassert(seconds.has_value(), Format("The saved {0} has no time", feature));
    return std::max(seconds.value_or(0), 0.0);
}
