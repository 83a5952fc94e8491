/*
 * Gives scripts their basic commands, each a thin wrapper that turns words into a call on the
 * harness. A handler returns the text to print, or an empty string if it has nothing to tell.
 * Press, move and release are separate, so that a script can put together a drag of its own.
 */
#include "harness/harness.h"
#include "harness/script.h"

#include <nlohmann/json.hpp>

namespace {

// Names may contain spaces, and `Tap` joins the words again.
constexpr std::size_t kLongestName = 8;  // in words

engine::Vec2 Point(const Arguments& arguments) {
    return {arguments.Number(0), arguments.Number(1)};
}

std::string Wait(Harness& game, const Arguments& arguments) {
    game.Wait(static_cast<float>(arguments.Seconds(0)));
    return {};
}

std::string Tap(Harness& game, const Arguments& arguments) {
    // Two words of which the first is a number are a point, as in `tap 120 -40`; anything else is
    // taken as a name.
    if (arguments.size() == 2 && arguments.IsNumber(0))
        game.Tap(Point(arguments));
    else
        game.Tap(arguments.Joined());
    return {};
}

std::string Press(Harness& game, const Arguments& arguments) {
    game.Press(Point(arguments));
    return {};
}

std::string Move(Harness& game, const Arguments& arguments) {
    game.Move(Point(arguments));
    return {};
}

std::string Release(Harness& game, const Arguments& /*arguments*/) {
    game.Release();
    return {};
}

std::string Away(Harness& game, const Arguments& arguments) {
    game.Away(arguments.Seconds(0));
    return {};
}

std::string Relaunch(Harness& game, const Arguments& arguments) {
    game.Relaunch(arguments.size() > 0 ? arguments.Seconds(0) : 0);
    return {};
}

std::string State(Harness& game, const Arguments& /*arguments*/) {
    // The -1 keeps it all on one line. Invalid UTF-8 is replaced, where the default would throw.
    return game.State().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string StoredProfile(Harness& game, const Arguments& /*arguments*/) {
    if (game.Profile().empty())
        throw HarnessError("no profile has been stored yet");
    return game.Profile();
}

std::string Shot(Harness& game, const Arguments& arguments) {
    game.Shot(arguments.Word(0));
    return {};
}

// Initialised for its side effect: the commands are registered as the program starts, without a
// call from elsewhere. The number is the most words a command takes, so `relaunch` has 1 although
// its argument is optional.
const bool kRegistered = RegisterCommands({
    {"wait", "SECONDS", 1, &Wait},
    {"tap", "NAME | X Y: an object's name or path, a card's name, or a point in world units", kLongestName, &Tap},
    {"press", "X Y", 2, &Press},
    {"move", "X Y", 2, &Move},
    {"release", "", 0, &Release},
    {"away", "SECONDS: loses focus and regains it", 1, &Away},
    {"relaunch", "[SECONDS]: quits, and starts again that much later", 1, &Relaunch},
    {"state", "prints one line of JSON", 0, &State},
    {"profile", "prints the stored profile document", 0, &StoredProfile},
    {"shot", "FILE.png", 1, &Shot},
});

}  // namespace
