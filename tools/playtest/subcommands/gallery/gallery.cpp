/*
 * Saves the pictures of all chosen subjects and sums up how it went. `ChooseSubjects` filters the
 * sections by name, and `Workers` has `Portray` run for each index, with a `Studio` of its own.
 * Each `Tally` comes back to `MakeGallery`, which adds it to the total, prints a line of JSON and
 * returns 1 if a subject was stuck or met an error.
 */
#include "studio.h"
#include "subcommand.h"
#include "subjects.h"
#include "workers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

namespace {

struct GalleryOptions {
    std::filesystem::path folder;
    std::vector<std::string> only = {""};
    LaunchOptions launch;
    Workers workers;
};

struct Tally {
    int pictures = 0;
    int stuck = 0;
    int errors = 0;
};

// The order stays that of the sections: dialogs, table, map. A subject that several prefixes match
// is still taken once, as `any_of` only answers yes or no: `hints` and `hints/undo` together yield
// one `hints/undo`. A choice that matches nothing throws, so a mistyped prefix doesn't pass for a
// finished gallery.
Subjects ChooseSubjects(const std::vector<std::string>& prefixes) {
    Subjects chosen;
    for (const Subjects& section : {DialogSubjects(), TableSubjects(), MapSubjects()}) {
        std::ranges::copy_if(section, std::back_inserter(chosen), [&prefixes](const Subject& subject) {
            return std::ranges::any_of(prefixes, [&](const auto& prefix) { return subject.name.starts_with(prefix); });
        });
    }
    if (chosen.empty()) {
        throw HarnessError("no subject's name starts that way");
    }
    return chosen;
}

// An exception ends this subject but not its tally: the pictures taken before it still count, and
// the game's errors are still reported.
Tally Portray(const Subject& subject, const GalleryOptions& options) {
    Studio studio(options.launch, options.folder / subject.name);
    int stuck = 0;
    try {
        subject.portray(studio);
    } catch (const std::exception& error) {
        ++stuck;
        fmt::print(stderr, "{}: {}\n", subject.name, error.what());
    }
    return {studio.pictures(), stuck, studio.ReportErrors()};
}

int MakeGallery(const GalleryOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const Subjects subjects = ChooseSubjects(options.only);
    Tally total;
    options.workers.Run<Tally>(
        subjects.size(), [&](std::size_t index) { return Portray(subjects[index], options); },
        [&](std::size_t index, std::optional<Tally> result) {
            // No result means that the subject crashed. It then counts as one error, with no
            // pictures, and the exit code becomes 1.
            const Tally tally = result.value_or(Tally{.errors = 1});
            if (tally.errors > 0) {
                fmt::print(stderr, "{}: {}\n", subjects[index].name, result ? "the game met errors" : "crashed");
            }
            total.pictures += tally.pictures;
            total.stuck += tally.stuck;
            total.errors += tally.errors;
        });

    const nlohmann::ordered_json summary = {
        {"subjects", subjects.size()}, {"pictures", total.pictures},     {"stuck", total.stuck},
        {"errors", total.errors},      {"seconds", SecondsSince(start)},
    };
    fmt::print("{}\n", summary.dump());
    return total.stuck + total.errors > 0 ? 1 : 0;
}

std::function<int()> Declare(CLI::App& command) {
    const auto options = std::make_shared<GalleryOptions>();
    command.add_option("DIR", options->folder, "Where the pictures go")->required();
    command.add_option("--only", options->only,
                       "Subjects whose names start so: dialogs, table, hints, mechanics, companions, golems, map");
    // Has to come before the two removals, because `get_option` throws for an option that isn't
    // there yet.
    AddLaunchOptions(command, options->launch);
    // Each subject brings its own player.
    command.remove_option(command.get_option("--player"));
    command.remove_option(command.get_option("--profile"));
    options->workers.AddOption(command);
    return [options] { return MakeGallery(*options); };
}

const bool kRegistered =
    RegisterSubcommand("gallery", "Save a picture of every dialog, mechanic, companion, golem and region", &Declare);

}  // namespace
