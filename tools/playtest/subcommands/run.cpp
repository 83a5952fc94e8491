/*
 * Plays one game from a script, read from a file or standard input, with the script's output on
 * standard output. The exit code comes from the errors the game reports, unless the harness itself
 * fails, which ends the run with an exception.
 */
#include "harness/script.h"
#include "subcommand.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace {

struct RunOptions {
    LaunchOptions launch;
    std::string script;
};

int Run(const RunOptions& options) {
    Harness game(options.launch);
    // Without a path this fails to open, which does no harm as std::cin is read instead.
    std::ifstream file(options.script);
    try {
        RunScript(game, options.script.empty() ? std::cin : file, std::cout);
    } catch (const HarnessError&) {
        ReportErrors(game);  // they often say why
        throw;
    }
    return ReportErrors(game);
}

std::function<int()> Declare(CLI::App& command) {
    const auto options = std::make_shared<RunOptions>();
    AddLaunchOptions(command, options->launch);
    command.add_option("script", options->script, "One command a line; standard input without")
        ->check(CLI::ExistingFile);
    command.footer("Commands:\n" + DescribeCommands());
    return [options] { return Run(*options); };
}

const bool kRegistered = RegisterSubcommand("run", "Play the game from a script", &Declare);

}  // namespace
