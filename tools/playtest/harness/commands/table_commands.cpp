/*
 * Adds the script commands that work at the card table: two enter a level or a boss fight, one has
 * an AutoPlayer finish what was entered, and one pages through a story or tutorial. Entering goes
 * through the functions of "harness/levels.h", which load the table. Autoplay and reading answer
 * with a line of JSON, and a request that can't be met throws HarnessError.
 */
#include "core/globals.h"
#include "harness/auto_player.h"
#include "harness/harness.h"
#include "harness/levels.h"
#include "harness/reader.h"
#include "harness/script.h"
#include "map/golem/golem_info.h"

#include <nlohmann/json.hpp>

namespace {

std::string Enter(Harness& game, const Arguments& arguments) {
    // The layout has to be set before the level is entered. Without a third argument the global
    // keeps the value it had.
    if (arguments.size() > 2) {
        Globals.gForceLvlXml = arguments.Word(2);
    }
    EnterLevel(game, static_cast<int>(arguments.Number(0)), static_cast<int>(arguments.Number(1)));
    return {};
}

std::string BossFight(Harness& game, const Arguments& arguments) {
    const std::vector<GolemInfo> competitions = ParseGolemsInfo();
    const int number = static_cast<int>(arguments.Number(0));
    // Competitions are numbered from 1: with three of them, 1 to 3 pass and 1 picks index 0. The
    // check must come before the indexing, which has none.
    if (number < 1 || number > std::ssize(competitions)) {
        throw HarnessError("there is no competition " + arguments.Word(0));
    }
    // A copy, so the health given by the script changes this fight and not the parsed list.
    GolemInfo competition = competitions[number - 1];
    if (arguments.size() > 1) {
        competition.m_golemHealth = static_cast<int>(arguments.Number(1));
    }
    EnterBossFight(game, competition);
    return {};
}

// The words may come in either order, and a repeated one changes nothing.
AutoPlayer::Options ReadOptions(const Arguments& arguments) {
    AutoPlayer::Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments.Word(i) == "hasty") {
            options.hasty = true;
        } else if (arguments.Word(i) == "top-up") {
            options.topUp = true;
        } else {
            throw HarnessError("autoplay knows no \"" + arguments.Word(i) + "\"");
        }
    }
    return options;
}

std::string Autoplay(Harness& game, const Arguments& arguments) {
    const AutoPlayer::Result result = AutoPlayer(game, ReadOptions(arguments)).PlayLevel();
    if (!result.finished) {
        throw HarnessError("the level did not come to its end");
    }
    // Tests whether there is a health value, not whether it is above zero, so a beaten golem at 0
    // is still reported as a boss fight.
    if (result.golemHealth) {
        return nlohmann::ordered_json{{"golemHealth", *result.golemHealth}, {"draws", result.draws}}.dump();
    }
    const nlohmann::ordered_json answer = {
        {"stars", result.stars}, {"cleared", result.cleared}, {"cardsLeft", result.cardsLeft}, {"draws", result.draws}};
    return answer.dump();
}

std::string Read(Harness& game, const Arguments& arguments) {
    // The application is tested first because a script may ask before it exists. The wait is 10
    // virtual seconds, not the usual 30.
    if (!game.WaitUntil([] { return Globals.gGameApp && OpenScript(); }, 10)) {
        throw HarnessError("no story or tutorial has opened");
    }
    // Taken while the script is still open, since the pictures and the answer need it later.
    const std::string name = OpenScriptName();
    int pages = 0;
    // Counts before the picture is taken, so pages start at 1: prefix "out/" and script "intro"
    // give "out/intro_1.png".
    ReadScript(game, [&] {
        ++pages;
        if (arguments.size() > 0) {
            game.Shot(Format("{0}{1}_{2}.png", arguments.Word(0), name, pages));
        }
    });
    return nlohmann::ordered_json{{"script", name}, {"pages", pages}}.dump();
}

const bool kRegistered = RegisterCommands({
    {"level", "TURN HAND [LAYOUT]: enters that level, and waits until it wants the player", 3, &Enter},
    {"boss", "COMPETITION [HEALTH]: enters the boss fight of that competition file", 2, &BossFight},
    {"autoplay", "[hasty] [top-up]: a sensible player finishes the level, up to its closing dialog", 2, &Autoplay},
    {"read", "[PREFIX]: follows the next story or tutorial to its end, with a picture of each page", 1, &Read},
});

}  // namespace
