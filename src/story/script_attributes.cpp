/*
 * Turns attribute text into flags and lists of whole numbers for the script readers.
 */
#include "story/script_attributes.h"

#include "core/assertion.h"

#include <optional>
#include <string>

void ReadFlag(const XmlElement& element, std::string_view attribute, bool& field) {
    if (const std::string* value = element.Attribute(attribute)) {
        field = *value == "1";
    }
}

std::vector<int> ReadNumbers(const XmlElement& element, std::string_view attribute) {
    std::vector<int> numbers;
    for (const std::string& word : engine::Words(element.AttributeOr(attribute))) {
        const std::optional<int> number = engine::ParseInt(word);
        // For "10 x 20" the result is {10, 20}: later numbers move up, so a caller that reads by
        // index must check the size first.
        if (myassert(number.has_value(), Format("line {0}: \"{1}\" is not a number", element.line, word))) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}
