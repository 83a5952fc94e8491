/// playtest: plays the real game with no display, from a script, as fast as the CPU allows.

#include "harness/profile_builder.h"
#include "platform/posix/disk.h"
#include "subcommand.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>

namespace {

// At startup declare is called for each sub-command, so that all options and help texts exist
// before parsing; of the functions it returns, only the chosen one runs.
struct Registered {
    std::string description;
    Subcommand declare;
};

// A local static, so it exists by the time the first static initialiser in another file registers
// something.
std::map<std::string, Registered>& Subcommands() {
    static std::map<std::string, Registered> subcommands;
    return subcommands;
}

}  // namespace

bool RegisterSubcommand(std::string name, std::string description, Subcommand declare) {
    // False when the name is taken, and the first registration stays.
    return Subcommands().emplace(std::move(name), Registered{std::move(description), declare}).second;
}

void AddLaunchOptions(CLI::App& command, LaunchOptions& options) {
    // These readers hold options by reference and run during parsing, long after this function has
    // returned.
    const auto readScreen = [&options](const std::string& size) { options.screen = platform::PixelSize::Parse(size); };
    const auto readProfile = [&options](const std::string& file) {
        options.profile = platform::Disk().Read(file).value_or("");
    };
    const auto readPlayer = [&options](const std::string& words) {
        options.profile = ProfileBuilder().Described(words).Xml();
    };
    command.add_option("--seed", options.seed, "The same seed and script give the same game");
    command.add_option_function<std::string>("--screen", readScreen, "The screen's size in pixels")->type_name("WxH");
    command.add_option("--lang", options.language, "The system language")
        ->check(CLI::IsMember({"en", "de", "fr", "ru"}));
    command.add_option_function<std::string>("--profile", readProfile, "A saved profile document to start from")
        ->check(CLI::ExistingFile);
    // Both this and --profile fill options.profile, so allowing them together would let one
    // overwrite the other.
    command
        .add_option_function<std::string>(
            "--player", readPlayer,
            "A profile in words, such as \"turn=21 level=5 coins=500 hearts=2 seen FLAG=VALUE\"")
        ->excludes("--profile");
    // Takes one folder each time it is given. Without the limit on extra arguments it would also
    // swallow the words after the folder.
    command.add_option("--overlay", options.overlays, "Files in this folder stand in for assets of the same path")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    command.add_flag("--log", options.echoLog, "Print the game's log on standard error");
}

int ReportErrors(const Harness& game) {
    for (const std::string& error : game.Errors())
        fmt::print(stderr, "error: {}\n", error);
    return game.ErrorCount() > 0 ? 1 : 0;
}

void ReportTrouble(Harness& game, std::string_view trouble) {
    // Invalid UTF-8 in the game's texts is replaced, as dump would otherwise throw and the trouble
    // would be lost behind that error. The -1 keeps the state on one line.
    fmt::print(stderr, "{}\n  {}\n", trouble,
               game.State().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

long SecondsSince(std::chrono::steady_clock::time_point start) {
    // Rounds to the nearest second and doesn't cut off: 1.6 s gives 2.
    return std::chrono::round<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
}

// The try covers the whole body, so an exception from declaring or running ends with status 2,
// apart from the 1 that ReportErrors gives for errors in the game.
int main(int argc, char** argv) try {
    CLI::App app("Plays Mirevale with no display.", "playtest");
    app.require_subcommand(1);
    std::map<std::string, std::function<int()>> runs;
    for (const auto& [name, subcommand] : Subcommands())
        runs[name] = subcommand.declare(*app.add_subcommand(name, subcommand.description));
    CLI11_PARSE(app, argc, argv);
    // Exactly one sub-command is required, so after a successful parse front() exists, and its
    // name has an entry in runs.
    return runs.at(app.get_subcommands().front()->get_name())();
} catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return 2;
}
