/*
 * Plays the game from turn 1 up to a chosen turn and reports how far it got. `PlayCampaign` steers
 * one game through a `CampaignPlayer`, prints a diary line after each passed turn, and ends with a
 * line of JSON and an exit code. The options sit in a shared object, because the command line is
 * parsed into them after `Declare` has returned and before the returned function runs.
 */
#include "core/core.h"
#include "harness/campaign_player.h"
#include "harness/profile_watch.h"
#include "subcommand.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

struct CampaignOptions {
    std::uint64_t seed = 1;
    int lastTurn = GlobalState().gLastTurnOnUpdate;
    bool echoLog = false;
};

void PrintDiary(int turnId, const CampaignPlayer::Diary& diary) {
    fmt::print("turn {:3}: stars {} level {} coins {} attempts {} replays {} locks bought {} golems {} chests {} "
               "spins {} relaunches {}\n",
               turnId, Profile().GetStarsCount(), Profile().GetLevelUp(), Profile().m_coins, diary.attempts,
               diary.replays, diary.locksBought, diary.golemsBeaten, diary.chestsOpened, diary.spins, diary.relaunches);
    std::fflush(stdout);
}

int PlayCampaign(const CampaignOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    // Declared before the game, whose frame callback refers to it: the game is destroyed first, so
    // no frame can reach a dead watch.
    ProfileWatch watch;
    // Each launch takes the next seed, so the campaigns' seeds lie far apart.
    Harness game({.seed = options.seed << 16, .echoLog = options.echoLog, .onFrame = [&] { watch.CheckFrame(); }});
    CampaignPlayer player(game, watch, options.seed);

    // Goes up only after `PassTurn` has returned, so when turn 5 throws, the summary says 4.
    int passedTurn = 0;
    int stuck = 0;
    int breaches = 0;
    try {
        while (passedTurn < options.lastTurn) {
            player.PassTurn(passedTurn + 1);
            PrintDiary(++passedTurn, player.diary());
        }
        // Stays inside the `try`, so that trouble in this relaunch is counted like trouble in
        // play.
        watch.Relaunch(game, 0);
    } catch (const HarnessError& error) {
        ++stuck;
        ReportTrouble(game, error.what());
    } catch (const ProfileBreach& breach) {
        ++breaches;
        ReportTrouble(game, breach.what());
    }

    ReportErrors(game);
    // A breach arrives as an exception and is added here to the game's own count: two game errors
    // and one breach make 3.
    const int errors = game.ErrorCount() + breaches;
    const nlohmann::ordered_json summary = {
        {"turn", passedTurn}, {"levels", Profile().GetLineralUserLvl()}, {"stuck", stuck},
        {"errors", errors},   {"seconds", SecondsSince(start)},
    };
    fmt::print("{}\n", summary.dump());
    return stuck + errors > 0 ? 1 : 0;
}

std::function<int()> Declare(CLI::App& command) {
    const auto options = std::make_shared<CampaignOptions>();
    command.add_option("--seed", options->seed, "The same seed gives the same journey");
    // The default, the game's last turn, is also the upper limit. The range copies it here, before
    // parsing can change it.
    command.add_option("--to-turn", options->lastTurn, "Stop after this turn's last hand")
        ->check(CLI::Range(1, options->lastTurn));
    command.add_flag("--log", options->echoLog, "Print the game's log on standard error");
    return [options] { return PlayCampaign(*options); };
}

const bool kRegistered = RegisterSubcommand("campaign", "Play the whole game from its first launch, by taps", &Declare);

}  // namespace
