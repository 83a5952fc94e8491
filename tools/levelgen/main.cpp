// levelgen writes the layouts of all levels. See docs/content.md.

#include "harness/harness.h"
#include "output.h"
#include "shapes/composer.h"
#include "table/cards/level_layout.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace levelgen;

namespace {

// ShowFamilies also draws this many sizes of each family, so that a family fills exactly one row
// of the sheet.
constexpr int kSheetColumns = 6;

struct Options {
    std::string assets;
    std::string sheet;
    // Both ends are included.
    std::pair<int, int> turns{1, 1000};
    std::vector<std::string> families;
    // The library may answer 0 when it can't tell, and without a single worker DesignAll would
    // leave every design empty.
    unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
};

// The path is made absolute first because a bare file name has no parent folder to create.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The flush brings a failed write to light here; the stream's destructor would swallow it.
    if (!(std::ofstream(file) << text << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Workers draw plan numbers from a shared counter. Each number is handed out once and the vector
// never grows, so the results need no lock and stand in the order of the plans, whatever the
// number of jobs.
std::vector<std::optional<Design>> DesignAll(const std::vector<Plan>& plans, unsigned jobs) {
    std::vector<std::optional<Design>> designs(plans.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < jobs; ++i) {
        workers.emplace_back([&] {
            for (std::size_t plan = next++; plan < plans.size(); plan = next++) {
                designs[plan] = DesignLevel(plans[plan]);
            }
        });
    }
    // Joins the threads, which must be done writing before the designs are returned.
    workers.clear();
    return designs;
}

int MakeLevels(const Options& options) {
    // Has to outlive the planning, which reads the star settings of the running game.
    const Harness game;
    std::vector<Plan> plans = PlanLevels();
    // Dropped only after planning, so that the rest keep the numbers and seeds of the whole game:
    // a level comes out the same with or without --turns.
    std::erase_if(plans, [&](const Plan& plan) {
        return plan.level.turnId < options.turns.first || plan.level.turnId > options.turns.second;
    });
    const std::vector<std::optional<Design>> designs = DesignAll(plans, options.jobs);

    std::vector<Sketch> sketches;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const auto [turnId, handId] = plans[i].level;
        if (!designs[i]) {
            fmt::print(stderr, "levelgen: no layout was found for {}-{}\n", turnId, handId);
            continue;
        }
        const Design& design = *designs[i];
        fmt::print("{:3}-{} {:12} cards {} threads {:.2f} aim {:.2f} pass {:.2f} clear {:.2f} stars {:.2f}\n", turnId,
                   handId, design.family, SizeOf(Table(design.slots).Cards()), design.kindness, plans[i].passRate,
                   design.odds.pass, design.odds.clear, design.odds.stars);
        sketches.push_back({fmt::format("{}-{} {}", turnId, handId, design.family), design.slots});
        if (!options.assets.empty()) {
            Write(std::filesystem::path(options.assets) / (LayoutPath(turnId, handId) + ".xml"), LayoutXml(design));
        }
    }
    if (!options.sheet.empty()) {
        Write(options.sheet, ContactSheet(sketches, kSheetColumns));
    }
    // One level without a layout is enough for a failure, though the others have been written by
    // then.
    return sketches.size() == plans.size() ? 0 : 1;
}

/// A row for each family, from few cards to many. A gap is a size that it doesn't come in.
int ShowFamilies(const Options& options) {
    constexpr int kThrows = 3000;
    std::vector<Sketch> sketches;
    for (const Family& family : AllFamilies()) {
        if (options.families.front() != "all" && !std::ranges::count(options.families, family.name)) {
            continue;
        }
        // Seeded anew, so a family's samples don't depend on which others are drawn.
        Dice dice(1);
        for (int column = 0; column < kSheetColumns; ++column) {
            // The sizes adjoin without overlapping: 14 to 19 cards in the first column, 44 to 49
            // in the last.
            const int least = 14 + 6 * column;
            std::optional<std::vector<CardInfo>> slots;
            int throws = 0;
            for (; !slots && throws < kThrows; ++throws) {
                slots = Compose(family, least, least + 5, dice);
            }
            // An empty sketch holds the place of a size that wasn't found, or the later ones would
            // slip out of their columns.
            sketches.push_back(
                {fmt::format("{}, throw {}", family.name, throws), slots.value_or(std::vector<CardInfo>())});
        }
    }
    Write(options.sheet, ContactSheet(sketches, kSheetColumns));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Designs Mirevale's levels, and prints a line for each");
    app.add_option("--write", options.assets, "The assets folder to write the layouts into")
        ->check(CLI::ExistingDirectory);
    app.add_option("--turns", options.turns, "Only the turns A-B")->delimiter('-');
    CLI::Option* sheet = app.add_option("--sheet", options.sheet, "An SVG file to draw the layouts in");
    // ShowFamilies writes its sheet unconditionally, hence the need for --sheet.
    app.add_option("--families", options.families, "Draw samples of these families, or of all, instead")->needs(sheet);
    app.add_option("--jobs", options.jobs, "How many threads to use")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    try {
        return options.families.empty() ? MakeLevels(options) : ShowFamilies(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "levelgen: {}\n", error.what());
        return 1;
    }
}
