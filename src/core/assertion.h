#pragma once

#include <source_location>
#include <string_view>

/// Listed in "core/expected_assertions.h".
enum class ExpectedAssertion;

namespace CommonFunctions {

/// Reports a failed expectation and counts it as an error. It never stops the game: the caller goes on with a neutral
/// value. Gives `condition`, so that a guard reads `if (!myassert(...)) return;`.
bool myassert(bool condition, std::string_view txt = "", std::source_location where = std::source_location::current());

/// The same log line for something that ordinary play can bring about. It doesn't count as an error.
bool myassert(bool condition, ExpectedAssertion which);

}  // namespace CommonFunctions

using CommonFunctions::myassert;
