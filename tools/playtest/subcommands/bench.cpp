/*
 * Measures what the game costs in time, drawing and memory and holds the worst figures against
 * fixed limits. Bench::Run sets the order: the start is timed first, then the levels are chosen,
 * and then each scenario is played through Play, which adds one FrameCosts to m_costs. Report
 * comes last, since it takes its maxima over all of these. An error in a scenario doesn't stop the
 * run, but it is remembered in m_failed and decides the exit status together with the limits.
 */
#include "harness/bench/gauges.h"
#include "harness/bench/scenarios.h"
#include "subcommand.h"
#include "workers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr const char* kWhatIsCounted = R"(
Every frame is updated and drawn on the headless device. Times are CPU times, so they leave out waiting for the disk,
the display and other programs. Pictures are really decoded and glyphs really rasterised; an upload is a copy of the
pixels. Opening a window, the graphics driver and decoding sounds are not counted.

It plays the busiest levels (of all tables as dealt, those with the most quads, draw calls and overdraw) until they are
clear, a boss fight, flings over the whole map, and trips from the map into levels all over the game and back. A figure
is the worst of all these, with the dialogs that they pass through.

  frame_ms_p99   the main thread's time for one frame's update, draw list and uploads, 99th percentile of a scenario's
                 frames outside scene changes
  draw_calls     batches in one frame's draw list
  overdraw       the area of one frame's triangles, clipped to the screen and their masks, in screens; transparent
                 pixels count, clearing and showing the canvas don't. The fades of a scene change, which show two
                 screens at once, have a column of their own and are not in the figure
  start_ms       all threads' time from the start of the process to the first drawn frame of the map
  scene_load_ms  all threads' time in the longest frame between asking for a scene and the end of its fade-in
  texture_mb     pictures and glyph pages at one time, four bytes a pixel
  growth_mb      resident memory without textures and free heap, after the trips, less that after two first ones

The exit status is 1 when a figure is over its limit or the game had an error.)";

constexpr double kMegabyte = 1 << 20;
// Trips made before memory is first read, so what the first visits load and keep doesn't count as
// growth.
constexpr int kWarmUpTrips = 2;

// An empty list of levels means that the busiest ones are looked for.
struct BenchOptions {
    LaunchOptions launch;
    std::vector<std::pair<int, int>> levels;
    int trips = 100;
    Workers workers;
};

// Filled and unpacked by position in Run and Report, so the order of the fields matters.
struct Figure {
    const char* key;
    double value;
    double limit;
};

/// Draws one frame of the level's table as it is dealt.
FrameCosts Glance(Harness& game, Level level) {
    EnterLevel(game, level.turnId, level.handId);
    // Without the wait, the curtain's own drawing would be part of the costs.
    game.Wait(1);  // for the curtain to lift
    game.engine().Draw();
    FrameCosts costs;
    costs.NoteDrawing(game);
    return costs;
}

class Bench {
public:
    // Works on a copy of the options, in which the profile is replaced, so all launches here,
    // those for the glances included, start from the same progress.
    explicit Bench(const BenchOptions& options) : m_options(options) { m_options.launch.profile = VeteranProfile(); }

    int Run() {
        // Also fills m_allLevels, which the choice of levels and the trips below depend on.
        const double startMs = MeasureStart();
        const std::vector<Level> levels = LevelsToPlay();

        fmt::print("{:<14}{:>8}{:>8}{:>10}{:>10}{:>7}{:>7}{:>10}{:>10}{:>12}\n", "", "frames", "p99 ms", "worst ms",
                   "change ms", "calls", "quads", "overdraw", "in fades", "texture MB");
        for (const Level level : levels) {
            Play(fmt::format("level {}-{}", level.turnId, level.handId),
                 [level](MeteredGame& metered) { PlayWholeLevel(metered.game(), level); });
        }
        Play("boss fight", [](MeteredGame& metered) { FightBoss(metered.game()); });
        Play("map fling", [](MeteredGame& metered) { FlingMap(metered.game()); });
        // Goes through Play as well, so it must come before Report for its trips to count in the
        // worst figures.
        const double growthMb = MeasureGrowth();

        return Report({
            {"frame_ms_p99", Worst(&FrameCosts::p99Ms), 2},
            {"draw_calls", Worst(&FrameCosts::drawCalls), 100},
            {"overdraw", Worst(&FrameCosts::overdraw), 4},
            {"start_ms", startMs, 1000},
            {"scene_load_ms", Worst(&FrameCosts::sceneChangeMs), 200},
            {"texture_mb", Worst(&FrameCosts::textureBytes) / kMegabyte, 192},
            {"growth_mb", growthMb, 5},
        });
    }

private:
    /// Must come first: it counts all that the process has done.
    double MeasureStart() {
        MeteredGame metered(m_options.launch);
        AwaitMap(metered.game());
        // Read before the list of levels is made, so that work stays out of the start time.
        const double startMs = ProcessMilliseconds();
        m_allLevels = AllLevels();
        return startMs;
    }

    std::vector<Level> LevelsToPlay() const {
        std::vector<Level> levels;
        for (const auto& [turnId, handId] : m_options.levels) {
            levels.push_back({turnId, handId});
        }
        // Levels named on the command line spare the glance at all the tables, which is the costly
        // way to choose.
        return levels.empty() ? BusiestLevels() : levels;
    }

    std::vector<Level> BusiestLevels() const {
        const std::vector<FrameCosts> tables = GlanceAtAllLevels();
        std::vector<Level> levels;
        const auto addHighest = [&](auto cost) {
            // Both lists are in the same order, so the position of the highest cost in tables is
            // the level's index in m_allLevels. Of equal costs the first wins.
            const Level level = m_allLevels[std::ranges::max_element(tables, {}, cost) - tables.begin()];
            // A table that leads in several costs is played once, so between one and three levels
            // come out.
            if (std::ranges::count(levels, level) == 0) {
                levels.push_back(level);
            }
        };
        addHighest(&FrameCosts::quads);
        addHighest(&FrameCosts::drawCalls);
        addHighest(&FrameCosts::overdraw);
        return levels;
    }

    /// In batches, as a launch costs more than a glance.
    std::vector<FrameCosts> GlanceAtAllLevels() const {
        using Batch = std::array<FrameCosts, 64>;  // what a worker can hand back at once
        constexpr std::size_t kBatchSize = std::tuple_size_v<Batch>;
        const auto glance = [&](std::size_t batchIndex) {
            // One launch serves a whole batch; its levels are entered one after another in the
            // same game.
            Harness game(m_options.launch);
            Batch batch;
            // The second condition ends the last batch early. With 150 levels, batch 2 starts at
            // 128 and fills 22 of its 64 places; the rest stay as they were made.
            for (std::size_t i = 0, at = batchIndex * kBatchSize; i < kBatchSize && at < m_allLevels.size(); ++i) {
                batch[i] = Glance(game, m_allLevels[at++]);
            }
            return batch;
        };
        std::vector<FrameCosts> tables;
        const auto collect = [&](std::size_t /*batchIndex*/, std::optional<Batch> batch) {
            // No batch means that its worker didn't finish. The costs of its levels are then
            // unknown, so no choice is made from the others.
            if (!batch) {
                throw HarnessError("a level crashed; `playtest sweep` tells which");
            }
            // Appends in the order of the calls, so batches have to arrive by rising index, or
            // tables would no longer line up with m_allLevels.
            tables.insert(tables.end(), batch->begin(), batch->end());
        };
        // Rounds the number of batches up: 150 levels give (150 + 63) / 64 = 3.
        m_options.workers.Run<Batch>((m_allLevels.size() + kBatchSize - 1) / kBatchSize, glance, collect);
        // Cuts off the unused places of the last batch, for 150 levels from 192 down to 150.
        // Otherwise an index past the end of m_allLevels could come out of the search.
        tables.resize(m_allLevels.size());
        return tables;
    }

    /// Each scenario has a launch of its own, so that no picture is at hand from an earlier one.
    void Play(const std::string& name, const std::function<void(MeteredGame&)>& scenario) {
        MeteredGame metered(m_options.launch);
        AwaitMap(metered.game());
        // Discards what was counted up to the map, so the row below holds the scenario alone.
        metered.TakeCosts();  // the launch has a figure of its own
        scenario(metered);
        // Uses |= so that a later scenario without errors can't clear an earlier failure.
        m_failed |= ReportErrors(metered.game()) != 0;

        const FrameCosts& costs = m_costs.emplace_back(metered.TakeCosts());
        fmt::print("{:<14}{:>8}{:>8.2f}{:>10.1f}{:>10.1f}{:>7}{:>7}{:>10.2f}{:>10.2f}{:>12.1f}\n", name, costs.frames,
                   costs.p99Ms, costs.playMs, costs.sceneChangeMs, costs.drawCalls, costs.quads, costs.overdraw,
                   costs.fadeOverdraw, static_cast<double>(costs.textureBytes) / kMegabyte);
        // Shows each row as soon as its scenario is done, also when the output goes to a file or a
        // pipe.
        std::fflush(stdout);
    }

    double MeasureGrowth() {
        double growthMb = 0;
        Play(fmt::format("{} trips", m_options.trips), [&](MeteredGame& metered) {
            Harness& game = metered.game();
            const auto megabytes = [&] {
                // Textures are taken off because they have a figure and a limit of their own.
                return static_cast<double>(ResidentBytes() - game.engine().TextureBytes()) / kMegabyte;
            };
            for (int trip = 0; trip < kWarmUpTrips; ++trip) {
                // The warm-up goes to the last level, which lies outside the even spread below
                // unless there are few levels for the trips.
                MakeTrip(game, m_allLevels.back());
            }
            const double before = megabytes();
            for (int trip = m_options.trips - 1; trip >= 0; --trip) {
                // Spreads the trips evenly over the game, from late levels to early ones. With 300
                // levels and 100 trips, trip 99 goes to index 297, trip 98 to 294 and trip 0 to 0.
                // Multiplying before dividing keeps the spread, and the index stays below the size
                // because trip is below the number of trips.
                MakeTrip(game, m_allLevels[m_allLevels.size() * trip / m_options.trips]);
            }
            // Can be negative when the game holds less memory after the trips than before them.
            growthMb = megabytes() - before;
        });
        return growthMb;
    }

    // The member pointer serves twice: it tells max what to compare, and then reads that field
    // from the winner. It needs at least one entry in m_costs, which the scenarios before Report
    // provide. Each figure may therefore come from a different scenario.
    double Worst(auto cost) const { return static_cast<double>(std::ranges::max(m_costs, {}, cost).*cost); }

    int Report(const std::vector<Figure>& figures) {
        fmt::print("\n{:<14}{:>8}{:>8}\n", "", "figure", "limit");
        nlohmann::ordered_json summary;
        for (const auto& [key, value, limit] : figures) {
            fmt::print("{:<14}{:>8.2f}{:>8}{}\n", key, value, limit, value > limit ? "  OVER" : "");
            // Compares the unrounded value, and a figure equal to its limit passes. With a limit
            // of 2, a value of 2.004 is over, although it is printed as 2.00.
            m_failed |= value > limit;
            summary[key] = std::round(value * 100) / 100;
        }
        // The last line holds all figures as one line of JSON, rounded to two decimals, for a
        // program to read.
        fmt::print("{}\n", summary.dump());
        return m_failed ? 1 : 0;
    }

    BenchOptions m_options;
    std::vector<Level> m_allLevels;
    std::vector<FrameCosts> m_costs;
    // Once true it stays true; game errors and exceeded limits both set it.
    bool m_failed = false;
};

std::function<int()> Declare(CLI::App& command) {
    // Shared because parsing writes into the options after Declare has returned, and the returned
    // function reads them later still. The copies of the pointer keep them alive.
    const auto options = std::make_shared<BenchOptions>();
    const auto readScreen = [options](const std::string& size) {
        options->launch.screen = platform::PixelSize::Parse(size);
    };
    // The delimiter splits "12-3" into the pair of turn 12 and hand 3.
    command.add_option("--level", options->levels, "Play the level TURN-HAND in place of the busiest")->delimiter('-');
    command.add_option("--trips", options->trips, "How many trips to make")->check(CLI::PositiveNumber);
    command.add_option_function<std::string>("--screen", readScreen, "The screen's size in pixels")->type_name("WxH");
    options->workers.AddOption(command);
    command.footer(kWhatIsCounted);
    return [options] { return Bench(*options).Run(); };
}

const bool kRegistered = RegisterSubcommand("bench", "Measure how smoothly the game runs", &Declare);

}  // namespace
