/*
 * Puts line breaks into Japanese and Chinese texts. The text is decoded first, so that lengths and
 * the symbol sets work on characters and not on bytes, and then walked once: a break goes in where
 * the line is long enough and both neighbours allow it.
 */
#include "story/line_breaking.h"

#include "core/globals.h"

#include <algorithm>

namespace CommonFunctions {

namespace {

constexpr std::u32string_view kDigits = U"0123456789";
constexpr std::u32string_view kInseparable = U"—…‥〳〴〵";
constexpr std::u32string_view kNeverLast = U"([｛〔〈《「『【〘〖〝‘｟«";
constexpr std::u32string_view kNeverFirst =
    U")]｝〕〉》」』】〙〗〟’｠»"                                // closing brackets and quotes
    U"ヽヾー々〻"                                                // iteration and prolonged sound marks
    U"ァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"  // small katakana
    U"ぁぃぅぇぉっゃゅょゎゕゖ"                                  // small hiragana
    U"‐゠–〜"                                                    // hyphens and dashes
    U"?!‼⁇⁈⁉"                                                    // question and exclamation marks
    U"・、:;,。.";                                               // middle dot, commas, colons and stops

bool IsIn(std::u32string_view set, char32_t symbol) {
    return set.find(symbol) != std::u32string_view::npos;
}

bool LanguageNeedsBreaks() {
    const std::string& postfix = Globals.gCurrentLangPostfix;
    return postfix == "_jp" || postfix == "_zh_cn" || postfix == "_zh_tw";
}

bool CanBreakBetween(char32_t before, char32_t after) {
    return IsCharactersCanBeSeparated(before, after) && IsSymbolCanBeLastInJapaneseLang(before) &&
           IsSymbolCanBeFirstInJapaneseLang(after);
}

}  // namespace

std::string AddSpacesForJapanesLangStr(std::string_view inStr, int needSpaces, int minMaxSymbolsCount) {
    if (!LanguageNeedsBreaks()) {
        return std::string(inStr);
    }
    const std::u32string text = engine::Decode(inStr);
    const int length = static_cast<int>(text.size());
    // For 90 characters, 3 lines and a minimum of 20, a line has 30 and the tail starts at 90 - 7
    // = 83, so breaks can fall at 30 and 60. For 30 characters the minimum wins: one break at 20,
    // before the tail at 25. needSpaces must not be 0.
    const int lineLength = std::max(length / needSpaces, minMaxSymbolsCount);
    const int tailStart = length - std::max(lineLength / 4, 1);  // a few last characters never get a line of their own

    std::u32string broken;
    int inLine = 0;
    for (int i = 0; i < length; ++i) {
        // The length is a lower bound: where a pair may not be parted, the line grows until the
        // next pair that may.
        if (inLine >= lineLength && i > 0 && i < tailStart && CanBreakBetween(text[i - 1], text[i])) {
            broken += U'\n';
            inLine = 0;
        }
        broken += text[i];
        ++inLine;
    }
    return engine::Encode(broken);
}

bool IsCharactersCanBeSeparated(char32_t symbol1, char32_t symbol2) {
    // Both symbols must be in the same set, so "12" holds together, but a digit and a dash don't.
    const auto bothIn = [=](std::u32string_view set) { return IsIn(set, symbol1) && IsIn(set, symbol2); };
    return !bothIn(kInseparable) && !bothIn(kDigits);
}

bool IsSymbolCanBeFirstInJapaneseLang(char32_t symbol) {
    return !IsIn(kNeverFirst, symbol);
}

bool IsSymbolCanBeLastInJapaneseLang(char32_t symbol) {
    return !IsIn(kNeverLast, symbol);
}

}  // namespace CommonFunctions
