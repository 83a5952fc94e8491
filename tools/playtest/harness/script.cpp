/*
 * Runs a play script line by line against a registry of commands. RegisterCommands fills the
 * registry and has to run before RunScript. RunLine then splits a line into a name and words,
 * looks the name up and calls the command's function with Arguments, which parses a word only when
 * the command asks for it. Failures travel as exceptions up to RunScript, where the first one ends
 * the script.
 */
#include "harness/script.h"

#include "harness/harness.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

namespace {

// Built on first use, so static initialisers in other files can register in whatever order they
// run.
std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

std::optional<double> ParseNumber(const std::string& word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a finite number: "12" and "-0.5" pass, while "12s", "+5", "inf" and
    // an empty word don't.
    const bool isNumber = error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::string RunLine(Harness& game, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    // Only a "#" at the start of the first word makes a comment; later in a line it is passed on
    // as an argument.
    if (!(words >> name) || name.starts_with('#'))
        return {};
    const auto command = Commands().find(name);
    if (command == Commands().end())
        throw HarnessError("there is no such command");
    // The name is already taken from the stream, so this gathers what follows it. Words split at
    // white space and quotes mean nothing; Joined puts single blanks back.
    const Arguments arguments({std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()});
    // Only the upper bound is checked here. Too few words show up when the command asks for a
    // missing one.
    if (arguments.size() > command->second.mostArguments)
        throw HarnessError(fmt::format("too many arguments ({} {})", name, command->second.usage));
    return command->second.run(game, arguments);
}

}  // namespace

const std::string& Arguments::Word(std::size_t index) const {
    if (index >= m_words.size())
        throw HarnessError("an argument is missing");
    return m_words[index];
}

bool Arguments::IsNumber(std::size_t index) const {
    return index < m_words.size() && ParseNumber(m_words[index]);
}

float Arguments::Number(std::size_t index) const {
    const auto number = ParseNumber(Word(index));
    if (!number)
        throw HarnessError(fmt::format("\"{}\" is not a number", Word(index)));
    return static_cast<float>(*number);
}

double Arguments::Seconds(std::size_t index) const {
    const auto number = ParseNumber(Word(index));
    if (!number || *number < 0)
        throw HarnessError(fmt::format("\"{}\" is not a number of seconds", Word(index)));
    return *number;
}

std::string Arguments::Joined() const {
    return fmt::to_string(fmt::join(m_words, " "));
}

bool RegisterCommands(const std::vector<Command>& commands) {
    // A name that is already registered keeps its first command, as emplace doesn't overwrite.
    for (const Command& command : commands)
        Commands().emplace(command.name, command);
    return true;
}

std::string DescribeCommands() {
    std::string text;
    for (const auto& [name, command] : Commands())
        text += fmt::format("  {} {}\n", name, command.usage);
    return text;
}

void RunScript(Harness& game, std::istream& script, std::ostream& answers) {
    std::string line;
    // Blank and comment lines are counted too, so the number matches the script as an editor shows
    // it.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Flushed at once, so an answer is out before the next command starts, even if that
            // one fails.
            if (const std::string answer = RunLine(game, line); !answer.empty())
                answers << answer << '\n' << std::flush;
        } catch (const std::exception& error) {
            throw HarnessError(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}
