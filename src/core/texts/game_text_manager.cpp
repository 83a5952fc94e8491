/*
 * Reads one language's texts into a map and looks them up by id. Loading goes from `LoadTable`
 * through `ParseGameText`, which cuts the contents into lines, to `ParseLine`, which stores one
 * text. The constructor takes the language from `Globals` once, so it has to be set before; a
 * later change does not touch a manager that exists.
 */
#include "core/texts/game_text_manager.h"

#include "core/assertion.h"
#include "core/globals.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

GameTextManager::Table LoadTable(const std::string& postfix) {
    return GameTextManager::ParseGameText(Resources::LoadText("data/game_texts" + postfix).value_or(""));
}

// From "12 Hello" comes id 12 with the text "Hello". A line with no space, or starting with one,
// is skipped without a report.
void ParseLine(std::string_view line, GameTextManager::Table& table) {
    const std::size_t space = line.find(' ');
    if (engine::Contains(line, "//") || engine::Contains(line, "--/") || space == line.npos || space == 0) {
        return;
    }
    const std::optional<int> parsedId = engine::ParseInt(line.substr(0, space));
    if (!myassert(parsedId.has_value())) {
        engine::Log("Wrong string in gametext");
    }
    // After the report a bad id becomes 0, and a repeated id still takes the later text.
    const int id = parsedId.value_or(0);
    if (!myassert(!table.contains(id))) {
        engine::Log(Format("Dublicate textId {0}", id));
    }
    std::string_view text = line.substr(space + 1);
    // Drops one space only, so a text meant to end in a space needs two.
    if (text.ends_with(' ')) {
        text.remove_suffix(1);
    }
    table[id] = text;
}

template <class Test>
void LogIdsWhere(const GameTextManager::Table& table, std::string_view pattern, std::string_view label, Test test) {
    std::string ids;
    for (const auto& [id, text] : table) {
        if (test(id, text)) {
            ids += ToString(id) + ",";
        }
    }
    if (!ids.empty()) {
        engine::Log(Format(pattern, label, ids));
    }
}

}  // namespace

std::string LangPostfixFor(std::string_view language) {
    if (language == "ru") {
        return "";
    }
    return language == "de" ? "_de" : language == "fr" ? "_fr" : "_en";
}

GameTextManager::GameTextManager() : m_gameTexts(LoadTable(Globals.gCurrentLangPostfix)) {
    engine::Log(Format("Game text contain {0} strings ", m_gameTexts.size()));
}

GameTextManager::Table GameTextManager::ParseGameText(std::string_view contents) {
    Table table;
    if (myassert(contents.find_first_not_of("\r\n") != contents.npos, "File not found or can't read!")) {
        // A line end of "\r\n" turns into two breaks; the empty line between them has no space and
        // is skipped.
        for (const std::string& line : engine::Split(engine::ReplaceAll(contents, "\r", "\n"), '\n')) {
            ParseLine(line, table);
        }
    }
    return table;
}

std::string GameTextManager::GetGameText(int textId) const {
    if (const auto text = m_gameTexts.find(textId); text != m_gameTexts.end()) {
        return text->second;
    }
    myassert(false, Format("Text not found! TextId {0}", textId));
    return "no text";
}

// Changes the loaded texts in place, and also matches inside longer words.
void GameTextManager::ReplaceWord(std::string_view from, std::string_view to) {
    for (auto& [id, text] : m_gameTexts) {
        text = engine::ReplaceAll(text, from, to);
    }
}

void GameTextManager::CheckGameTextInfo() {
    const std::vector<std::pair<std::string, Table>> tables = {
        {"RU", LoadTable("")}, {"EN", LoadTable("_en")}, {"DE", LoadTable("_de")}, {"FR", LoadTable("_fr")}};
    const std::string rule(76, '=');

    engine::Log(rule);
    for (const auto& [label, table] : tables) {
        engine::Log(Format("Game text contain {0} {1} strings", label, table.size()));
    }
    engine::Log(rule);

    for (const auto& language : tables) {
        // The first table, the Russian one, is the measure, so ids that only a translation has are
        // not reported.
        LogIdsWhere(tables.front().second, "<color=red>Lines missing in {0} game text {1}</color>", language.first,
                    [&](int id, const std::string&) { return !language.second.contains(id); });
        LogIdsWhere(language.second, "<color=purple>Lines from '%' in {0} game text {1}</color>", language.first,
                    [](int, const std::string& text) { return engine::Contains(text, "%"); });
    }
}
