#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

/// The kinds of value that tutorial, story and phrase files share.

/// True for "1" and false for anything else; the field is left alone when the attribute is absent.
void ReadFlag(const XmlElement& element, std::string_view attribute, bool& field);
/// Whole numbers separated by spaces. Any other word gives an assertion and is skipped.
std::vector<int> ReadNumbers(const XmlElement& element, std::string_view attribute);
