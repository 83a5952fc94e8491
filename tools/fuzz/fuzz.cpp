/// Feeds what the game reads from the player's disk with libFuzzer's inventions. See run.sh.

#include "core/app/hearts.h"
#include "core/core.h"
#include "core/profile/old_save.h"
#include "economy/offers/x_coins.h"
#include "economy/roulette/roulette.h"
#include "engine/log.h"
#include "harness/harness.h"
#include "harness/profile_builder.h"
#include "map/adventure/adventure.h"
#include "map/golem/golem.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

constexpr std::array kEventFlags = {Flag::kActiveGolem, Flag::kActiveAdventure, Flag::kActiveRoulette,
                                    Flag::kActiveXCoin};

constexpr std::string_view kOldSave = R"(<profiles><user hearts="3" coins="321" energy="12.5"><flags>
<flag name="wild_cards" val="2_wild ace_wild"/><flag name="icon_image" val="female_3"/>
<flag name="real_purch_0" val="1"/><flag name="turn_1_hand_1_result" val="3"/></flags></user></profiles>)";

/// A player for whom all four events are due.
ProfileBuilder Regular() {
    return ProfileBuilder().Described("turn=26 level=5 coins=5 count_loading_min_coint=40 seen");
}

/// Something that the game reads.
struct Reader {
    std::string_view name;
    /// A sound input to start from, taken from the running game.
    std::string (*example)(Harness& game);
    /// Puts the input where the next launch will find it.
    void (*plant)(Harness& game, const std::string& input);
};

constexpr std::array<Reader, 3> kReaders = {{
    {"profile", [](Harness& game) { return game.Profile(); },
     [](Harness& game, const std::string& input) { game.device().store.Set(User::kStoreKey, input); }},
    {"old-save", [](Harness&) { return std::string(kOldSave); },
     [](Harness& game, const std::string& input) {
         game.device().store.Set(User::kStoreKey, "");
         std::filesystem::create_directories(GetSavePath());
         std::ofstream(GetSavePath() + "/profiles.xml", std::ios::binary) << input;
     }},
    {"events",  // one record a line
     [](Harness&) {
         std::string records;
         for (const Flag::Name flag : kEventFlags) {
             records += Profile().GetFlagByName(flag) + '\n';
         }
         return records;
     },
     [](Harness& game, const std::string& input) {
         static const ProfileBuilder regular = Regular();
         ProfileBuilder profile = regular;
         const std::vector<std::string> records = engine::Split(input, '\n');
         for (std::size_t i = 0; i < std::min(records.size(), kEventFlags.size()); ++i) {
             profile.Flag(kEventFlags[i], records[i]);
         }
         game.device().store.Set(User::kStoreKey, profile.Xml());
     }},
}};

/// The part of the start-up that reads, and the first save: far quicker than a launch.
void ReadAndSave() {
    GameApp& app = App();
    *app.m_golem = Golem();
    *app.m_xCoins = XCoins();
    *app.m_roulette = Roulette();
    *app.m_adventure = Adventure();
    app.m_user = std::make_unique<User>();
    Profile().Load();
    for (const auto& feature : app.m_timedFeatures) {
        feature->OnProfileLoaded();
    }
    Hearts::InitHeartsTime(Globals.gDeltaTimeFromLastSave);
    Hearts::InitUnlimitedHeartsTime(Globals.gDeltaTimeFromLastSave);
    app.UpdateTime(Globals.gDeltaTimeFromLastSave);
    Profile().Save(false);
}

/// Opens the map, or the first level, on what was planted.
void LaunchAndLook(Harness& game) {
    game.device().store.Flush();
    game.KillAndRelaunch();
    game.Wait(3);
}

const Reader* gReader = nullptr;
Harness* gGame = nullptr;
bool gLaunch = false;

}  // namespace

/// fuzz --READER CORPUS [--launch] [libFuzzer's options]. libFuzzer passes over arguments with two dashes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<std::string> arguments(*argv + 1, *argv + *argc);
    for (const Reader& reader : kReaders) {
        if (arguments.size() >= 2 && arguments[0] == Format("--{0}", reader.name)) {
            gReader = &reader;
        }
    }
    if (!gReader) {
        std::cerr << "usage: fuzz --profile|--old-save|--events CORPUS [--launch] [libFuzzer's options]\n";
        std::exit(2);
    }
    gLaunch = std::ranges::count(arguments, "--launch") > 0;
    gGame = new Harness({.profile = Regular().Xml()});  // libFuzzer ends the process under it
    gGame->Wait(3);                                     // the map starts the events
    gGame->Relaunch();
    std::ofstream(arguments[1] + "/example", std::ios::binary) << gReader->example(*gGame);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    gReader->plant(*gGame, std::string(data, size));
    if (gLaunch) {
        LaunchAndLook(*gGame);
    } else {
        ReadAndSave();
    }
    if (!engine::ParseXml(gGame->Profile())) {
        std::cerr << "The game has saved a profile that it cannot read\n";
        std::abort();
    }
    gGame->TakeErrors();  // bad input is meant to be reported
    return 0;
}
