/*
 * Splits, trims, replaces, re-cases, parses and formats UTF-8 text. The number parsers all end in
 * ParseNumber; fractions get there through ParseFraction, which first drops the thousands commas.
 * Case changes decode the text to code points, map them one by one and encode the result.
 */
#include "engine/text_utils.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class Number, class... Options>
std::optional<Number> ParseNumber(std::string_view text, Options... options) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
    // Text left over, as in "12px", counts as a failure just like overflow.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

template <class Number>
std::optional<Number> ParseFraction(std::string_view text) {
    // Without a point this is the text's length, so the whole text is the integer part and the
    // second substr is empty instead of throwing.
    const std::size_t point = std::min(text.find('.'), text.size());
    // Commas go from the integer part only: "1,234.5" becomes "1234.5", while "1.2,5" keeps its
    // comma and fails.
    const std::string plain = ReplaceAll(text.substr(0, point), ",", "").append(text.substr(point));
    const std::optional<Number> value = ParseNumber<Number>(plain, std::chars_format::fixed);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

template <class Number>
std::string FractionToString(Number value) {
    std::array<char, 400> digits{};  // the longest double, written out
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = Decode(text);
    // One code point maps to one code point, so a letter whose capital is two letters has to be
    // replaced beforehand, as ToUpper does.
    for (char32_t& character : characters) {
        character = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(character)));
    }
    return Encode(characters);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    // Trimming before each round leaves a word at the front, so words are never empty and the text
    // gets shorter each time.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        joined.append(i == 0 ? "" : separator).append(pieces[i]);
    }
    return joined;
}

std::string_view Trim(std::string_view text) {
    // For text of white space alone, min turns npos into the length, and in the next line npos + 1
    // wraps round to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it is ruled out first. Replacements go to
    // the result and are not searched again, so turning "a" into "aa" ends.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                         static_cast<utf8proc_ssize_t>(text.size()), &character);
        characters.push_back(length > 0 ? static_cast<char32_t>(character) : kReplacementCharacter);
        // An error from utf8proc is a negative length. One byte is skipped then, so decoding picks
        // up again at the next one.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string ToUpper(std::string_view text) {
    // The sharp s has no everyday capital.
    return MapCharacters(ReplaceAll(text, "ß", "SS"), utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<long long> ParseLong(std::string_view text) {
    return ParseNumber<long long>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseFraction<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseFraction<double>(text);
}

std::string ToString(float value) {
    return FractionToString(value);
}

std::string ToString(double value) {
    return FractionToString(value);
}

std::string ToString(int value) {
    return std::to_string(value);
}

std::string ToString(long value) {
    return std::to_string(value);
}

std::string ToString(long long value) {
    return std::to_string(value);
}

std::string ToString(unsigned long value) {
    return std::to_string(value);
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // A slot has exactly one character between its braces, so "{10}" is copied as it stands.
        const bool slot = pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}';
        // A character below '0' wraps round to a huge index and fails the check below, as does a
        // digit with no argument.
        const std::size_t index = slot ? static_cast<std::size_t>(pattern[at + 1] - '0') : arguments.size();
        if (index < arguments.size()) {
            text += arguments.begin()[index];
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

}  // namespace engine
