/*
 * Taps at random through many short games and counts where they get stuck or fail. `LetLoose`
 * splits the taps into rounds and hands them to `Workers`; `PlayRound` plays one, with seeds that
 * depend only on the command's seed and the round's number, so that a round can be repeated by
 * itself. The tallies are added up for a line of JSON and the exit code.
 */
#include "harness/monkey.h"

#include "harness/profile_watch.h"
#include "harness/stages.h"
#include "subcommand.h"
#include "workers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

/// The taps are shared out among rounds, each a game of its own at another stage.
constexpr int kTapsPerRound = 1000;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    int taps = 20000;
    int firstRound = 0;
    bool echoLog = false;
    std::string shot;
    Workers workers;
};

struct Tally {
    int taps = 0;
    int stuck = 0;
    int errors = 0;
};

/// It ends early at the first error, and late if the monkey has yet to find out whether it is stuck.
Tally PlayRound(const MonkeyOptions& options, const Stages& stages, int round, int taps) {
    // Seed 1 and round 3 give 2^40 + 3 * 65536. The lowest 16 bits stay free, and the round has 24
    // bits before it would run into the seed's.
    const std::uint64_t seed = (options.seed << 40) + (static_cast<std::uint64_t>(round) << 16);
    engine::Random dice(seed);
    Tally tally;
    ProfileWatch watch;
    // `dice` is drawn from here and again in `AdvanceEvents`. Another order, or a draw in between,
    // would change what a given seed plays.
    LaunchOptions launch = stages.Any(dice);
    launch.seed = seed;
    launch.echoLog = options.echoLog;
    // Counts presses as the game receives them, so the total holds however many a single step
    // makes.
    launch.onPress = [&tally](engine::Vec2 /*point*/) { ++tally.taps; };
    launch.onFrame = [&watch] { watch.CheckFrame(); };

    Harness game(launch);
    const auto report = [&](std::string_view trouble) {
        ReportTrouble(game, fmt::format("round {}: {}", round, trouble));
    };
    try {
        Stages::AdvanceEvents(game, dice);
        // The inverted seed gives the monkey other numbers than `dice`, which started from the
        // plain one.
        Monkey monkey(game, watch, ~seed);
        while ((tally.taps < taps || monkey.IsInEarnest()) && !monkey.IsStuck() && game.ErrorCount() == 0) {
            monkey.Step();
        }
        tally.stuck = monkey.IsStuck();
        if (tally.stuck || game.ErrorCount() > 0) {
            report(tally.stuck ? "no input leads on" : "the game met an error");
        } else {
            // Only a round that is neither stuck nor in error is relaunched. It happens inside the
            // `try`, so an exception from it counts as this round's error.
            watch.Relaunch(game, 0);
        }
    } catch (const std::exception& error) {
        ++tally.errors;
        report(error.what());
    }

    ReportErrors(game);
    // Comes on top of a caught exception: one exception and two game errors make 3.
    tally.errors += game.ErrorCount();
    if (!options.shot.empty()) {
        game.Shot(options.shot);
    }
    return tally;
}

int LetLoose(const MonkeyOptions& options) {
    const Stages stages;
    const auto play = [&](std::size_t index) {
        const int done = static_cast<int>(index);
        // The last round takes what is left: 2500 taps make rounds of 1000, 1000 and 500.
        return PlayRound(options, stages, options.firstRound + done,
                         std::min(kTapsPerRound, options.taps - done * kTapsPerRound));
    };
    Tally total;
    // Rounds up: 2000 taps give 1999 / 1000 + 1 = 2 rounds, and 2001 give 3. The option's check
    // for a positive number keeps `taps` at 1 or more.
    const std::size_t rounds = (options.taps - 1) / kTapsPerRound + 1;
    options.workers.Run<Tally>(rounds, play, [&](std::size_t index, std::optional<Tally> result) {
        const Tally tally = result.value_or(Tally{.errors = 1});
        if (tally.stuck + tally.errors > 0) {
            // Prints a command that plays this round alone: it starts at the round's own number,
            // and a thousand taps make exactly one round.
            fmt::print(stderr, "{}: playtest monkey --seed {} --first-round {} --taps {}\n",
                       result ? "failed" : "crashed", options.seed, options.firstRound + index, kTapsPerRound);
        }
        total = {total.taps + tally.taps, total.stuck + tally.stuck, total.errors + tally.errors};
    });
    const nlohmann::ordered_json summary = {{"taps", total.taps}, {"stuck", total.stuck}, {"errors", total.errors}};
    fmt::print("{}\n", summary.dump());
    return total.stuck + total.errors > 0 ? 1 : 0;
}

std::function<int()> Declare(CLI::App& command) {
    const auto options = std::make_shared<MonkeyOptions>();
    command.add_option("--seed", options->seed, "The same seed gives the same rounds");
    command.add_option("--taps", options->taps, "At least this many, a thousand to a round")
        ->check(CLI::PositiveNumber);
    command.add_option("--first-round", options->firstRound, "To see a round that failed again")
        ->check(CLI::NonNegativeNumber);
    command.add_option("--shot", options->shot, "A picture of how the last round ended")->type_name("FILE.png");
    command.add_flag("--log", options->echoLog, "Print the game's log on standard error");
    options->workers.AddOption(command);
    return [options] { return LetLoose(*options); };
}

const bool kRegistered = RegisterSubcommand("monkey", "Tap at random, at all stages of the game", &Declare);

}  // namespace
