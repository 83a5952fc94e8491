#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 texts and numbers as text. Nothing here depends on the locale.
namespace engine {

/// Keeps empty fields: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Bytes that are not UTF-8 each become the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
int CharacterCount(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// A whole decimal number with an optional sign and white space round it; none for anything else, or on overflow.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
/// Likewise, with an optional decimal point and "," between thousands, but no exponent.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Fractions get the fewest digits that read back the same, and never an exponent.
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(int value);
std::string ToString(long value);
std::string ToString(long long value);
std::string ToString(unsigned long value);
inline std::string ToString(std::string_view text) {
    return std::string(text);
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments);

/// Puts the arguments in the place of "{0}", "{1}" and so on. Other braces stay as they are.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatTexts(pattern, {ToString(arguments)...});
}

}  // namespace engine
