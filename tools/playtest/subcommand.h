#pragma once

#include "harness/harness.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

/// Declares a sub-command's options on `command`, and gives what runs it once they are parsed. That gives the exit
/// status, or throws.
using Subcommand = std::function<int()> (*)(CLI::App& command);

/// Use it as `const bool kRegistered = RegisterSubcommand(...);` in any file under subcommands/.
bool RegisterSubcommand(std::string name, std::string description, Subcommand declare);

/// Declares --seed, --screen, --lang, --profile, --player, --overlay and --log. `options` must outlive the parsing.
void AddLaunchOptions(CLI::App& command, LaunchOptions& options);

/// Prints the game's errors on standard error, and gives the exit status that they call for.
int ReportErrors(const Harness& game);

/// Prints why the game went no further, and where it stands, on standard error.
void ReportTrouble(Harness& game, std::string_view trouble);

/// Whole seconds of real time.
long SecondsSince(std::chrono::steady_clock::time_point start);
