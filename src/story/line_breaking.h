#pragma once

#include <string>
#include <string_view>

/// Line breaks for Japanese and Chinese, which have no spaces for a label to wrap at.
namespace CommonFunctions {

/// Breaks the text into about `needSpaces` lines of at least `minMaxSymbolsCount` characters. In any other language it
/// comes back as it is.
std::string AddSpacesForJapanesLangStr(std::string_view inStr, int needSpaces, int minMaxSymbolsCount);

/// Numbers, and runs of dashes or ellipses, stay together.
bool IsCharactersCanBeSeparated(char32_t symbol1, char32_t symbol2);
/// No line starts with closing punctuation, a small kana or an iteration mark.
bool IsSymbolCanBeFirstInJapaneseLang(char32_t symbol);
/// No line ends with an opening bracket or quote.
bool IsSymbolCanBeLastInJapaneseLang(char32_t symbol);

}  // namespace CommonFunctions
