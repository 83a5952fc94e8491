#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

class Harness;

/// The words after a command's name. Asking for one that is missing or is no number throws `HarnessError`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : m_words(std::move(words)) {}

    std::size_t size() const { return m_words.size(); }
    const std::string& Word(std::size_t index) const;
    bool IsNumber(std::size_t index) const;
    float Number(std::size_t index) const;
    /// A number that is not negative.
    double Seconds(std::size_t index) const;
    /// All of them, joined by blanks, for a name that has some.
    std::string Joined() const;

private:
    std::vector<std::string> m_words;
};

/// One command of a play script.
struct Command {
    std::string name;
    std::string usage;  // its arguments and what it does, for --help
    std::size_t mostArguments = 0;
    /// Gives its answer, or nothing. Throws when it cannot be carried out.
    std::string (*run)(Harness& game, const Arguments& arguments) = nullptr;
};

/// Use it as `const bool kRegistered = RegisterCommands({...});` in any file under harness/commands/.
bool RegisterCommands(const std::vector<Command>& commands);

/// One line for each command.
std::string DescribeCommands();

/// Carries out one command a line, writing each answer as it comes. Blank lines and "#" lines are skipped.
/// Throws `HarnessError`, with the line's number and the reason, at the first command that cannot be carried out.
void RunScript(Harness& game, std::istream& script, std::ostream& answers);
