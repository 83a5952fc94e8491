#pragma once

#include <map>
#include <string>
#include <string_view>

/// The suffix of the text table for a language code. Russian is the base table, and English serves all the unknown.
std::string LangPostfixFor(std::string_view language);

/// The words of the game in one language, by text id. There is no fallback to another language.
///
/// A table has one text a line: the id, a space, the text. A line with "//" or "--/" anywhere in it is a comment.
class GameTextManager {
public:
    using Table = std::map<int, std::string>;

    /// Reads the table of `Globals.gCurrentLangPostfix`.
    GameTextManager();

    static Table ParseGameText(std::string_view contents);

    /// "no text", after an assertion, when the id is missing.
    std::string GetGameText(int textId) const;
    void ReplaceWord(std::string_view from, std::string_view to);

    /// For developers: logs the ids that a translation lacks, and the texts that hold a "%".
    static void CheckGameTextInfo();

private:
    Table m_gameTexts;
};
