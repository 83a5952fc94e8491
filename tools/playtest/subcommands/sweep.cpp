/*
 * Autoplays the levels in a range of turns, with one or more seeds each, and prints a line for
 * each level and a JSON summary. Sweep first lists the jobs in its own process, then PlayAll hands
 * each to a worker process, where PlaySeeds plays its attempts one after another. Only a Tally
 * comes back from a worker, and the parent adds these up in level order. The exit code is 1 if any
 * attempt got stuck or had errors.
 */
#include "harness/auto_player.h"
#include "harness/levels.h"
#include "harness/profile_builder.h"
#include "subcommand.h"
#include "workers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>

namespace {

struct SweepOptions {
    // Both ends are included, so 5-5 is one turn.
    std::pair<int, int> turns{1, 1000};
    int seeds = 1;
    int firstSeed = 1;
    bool topUp = false;
    bool hasty = false;
    Workers workers;
    std::vector<std::string> overlays;
};

// Workers::Run sends this between processes as raw bytes, so it must stay trivially copyable: a
// string or vector member would not compile there.
struct Tally {
    int runs = 0;
    int passed = 0;
    int cleared = 0;
    int stars = 0;
    int stuck = 0;
    int errors = 0;

    void operator+=(const Tally& more) {
        runs += more.runs;
        passed += more.passed;
        cleared += more.cleared;
        stars += more.stars;
        stuck += more.stuck;
        errors += more.errors;
    }
};

struct Job {
    Level level;
    int playerLevel = 0;
};

std::vector<Job> JobsFor(const SweepOptions& options) {
    LaunchOptions launch;
    launch.overlays = options.overlays;
    // This game ends with the function, before PlayAll forks the workers that start games of their
    // own.
    const Harness game(launch);
    std::vector<Job> jobs;
    for (const Level level : AllLevels()) {
        if (level.turnId >= options.turns.first && level.turnId <= options.turns.second) {
            jobs.push_back({level, TypicalPlayerLevel(level.turnId)});
        }
    }
    return jobs;
}

/// One attempt in a game of its own. What goes wrong is printed with the command that shows it again.
Tally PlayOnce(const Job& job, int seed, const SweepOptions& options) {
    const auto [turnId, handId] = job.level;
    const std::string player = fmt::format("level={} seen", job.playerLevel);
    LaunchOptions launch;
    // Seed 2 of level 15-3 gives 20153. The numbers stay distinct as long as hands are below 10
    // and turns below 1000.
    launch.seed = 10000ULL * seed + 10 * turnId + handId;  // no two levels get the same shuffle
    launch.profile = ProfileBuilder().Described(player).Xml();
    launch.overlays = options.overlays;

    Harness game(launch);
    AutoPlayer::Result result;
    std::vector<std::string> errors;
    try {
        EnterLevel(game, turnId, handId);
        result = AutoPlayer(game, {.hasty = options.hasty, .topUp = options.topUp}).PlayLevel();
        errors = game.Errors();
    } catch (const HarnessError& error) {
        // The game's own errors go before the harness's, as errors[0] is the one that gets
        // printed.
        errors = game.Errors();
        errors.emplace_back(error.what());
    }

    // With free refills, running out of cards is no excuse, so a table that isn't cleared counts
    // as stuck even if the level finished.
    const bool stuck = !result.finished || (options.topUp && !result.cleared);
    if (stuck || !errors.empty()) {
        // The command carries the combined launch.seed, not the seed counted by the sweep, and
        // goes to stderr to keep the results on stdout apart.
        fmt::print(stderr,
                   "{}-{}: {}\n  printf 'level {} {}\\nautoplay{}{}\\n' | playtest run --seed {} --player '{}'\n",
                   turnId, handId, errors.empty() ? fmt::format("stuck with {} cards", result.cardsLeft) : errors[0],
                   turnId, handId, options.hasty ? " hasty" : "", options.topUp ? " top-up" : "", launch.seed, player);
    }
    // In the order of Tally's fields; the conditions count as 0 or 1. One attempt can add to both
    // stuck and errors.
    return {1, result.stars > 0, result.cleared, result.stars, stuck, static_cast<int>(errors.size())};
}

Tally PlaySeeds(const Job& job, const SweepOptions& options) {
    Tally tally;
    for (int i = 0; i < options.seeds; ++i) {
        tally += PlayOnce(job, options.firstSeed + i, options);
    }
    return tally;
}

/// Prints the levels in their order. One that crashed counts as an error.
Tally PlayAll(const std::vector<Job>& jobs, const SweepOptions& options) {
    Tally total;
    // Runs in the forked worker, which reads the jobs from its copy of the parent's memory. What
    // it changes there is lost, apart from the Tally it returns.
    const auto play = [&](std::size_t index) { return PlaySeeds(jobs[index], options); };
    options.workers.Run<Tally>(jobs.size(), play, [&](std::size_t index, std::optional<Tally> result) {
        const Level level = jobs[index].level;
        if (!result) {
            fmt::print(stderr, "{}-{}: the game crashed\n", level.turnId, level.handId);
        }
        // A crash loses the level's earlier seeds too, so the level counts as one run whatever
        // --seeds says. That also keeps the divisor below from being 0.
        const Tally tally = result.value_or(Tally{.runs = 1, .errors = 1});
        const double runs = tally.runs;
        fmt::print("{:3}-{} pass {:.2f} clear {:.2f} stars {:.2f}\n", level.turnId, level.handId, tally.passed / runs,
                   tally.cleared / runs, tally.stars / runs);
        total += tally;
    });
    return total;
}

int Sweep(const SweepOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Job> jobs = JobsFor(options);
    if (jobs.empty()) {
        throw std::invalid_argument("those turns have no levels");
    }
    const Tally total = PlayAll(jobs, options);
    const nlohmann::ordered_json summary = {
        {"levels", jobs.size()}, {"runs", total.runs},     {"passed", total.passed},         {"cleared", total.cleared},
        {"stuck", total.stuck},  {"errors", total.errors}, {"seconds", SecondsSince(start)},
    };
    fmt::print("{}\n", summary.dump());
    return total.stuck + total.errors > 0 ? 1 : 0;
}

std::function<int()> Declare(CLI::App& command) {
    // Parsing fills this in after Declare has returned, so the callback shares ownership of it.
    const auto options = std::make_shared<SweepOptions>();
    command.add_option("--turns", options->turns, "Only the turns A-B")->delimiter('-');
    command.add_option("--seeds", options->seeds, "How often each level is played")->check(CLI::PositiveNumber);
    command.add_option("--first-seed", options->firstSeed, "The seeds count up from this")
        ->check(CLI::NonNegativeNumber);
    command.add_flag("--top-up", options->topUp, "Refill the deck for free; a table that isn't cleared is then stuck");
    command.add_flag("--hasty", options->hasty, "Tap without waiting for cards to turn or land");
    options->workers.AddOption(command);
    command.add_option("--overlay", options->overlays, "Files in this folder stand in for assets of the same path")
        ->check(CLI::ExistingDirectory);
    return [options] { return Sweep(*options); };
}

const bool kRegistered = RegisterSubcommand("sweep", "Autoplay the levels, and tell how they went", &Declare);

}  // namespace
