/*
 * Lets a script move about the map by turning its words into calls on a MapPlayer. Each command
 * builds its own player, so nothing in that object carries over from one command to the next.
 */
#include "harness/map_player.h"
#include "harness/script.h"

namespace {

// The cast drops a fraction, so 2.9 would become 2.
int Whole(const Arguments& arguments, std::size_t index) {
    return static_cast<int>(arguments.Number(index));
}

std::string Scroll(Harness& game, const Arguments& arguments) {
    MapPlayer(game).ScrollTo(Whole(arguments, 0));
    return {};
}

std::string Pick(Harness& game, const Arguments& arguments) {
    MapPlayer(game).StartLevel(Whole(arguments, 0), Whole(arguments, 1));
    return {};
}

std::string Settle(Harness& game, const Arguments& /*arguments*/) {
    MapPlayer(game).Settle();
    return {};
}

const bool kRegistered = RegisterCommands({
    {"scroll", "TURN: closes the map's dialogs, and drags that chapter into view", 1, &Scroll},
    {"pick", "TURN HAND: starts that level from the map, by taps", 2, &Pick},
    {"settle", "waits, dismissing what interrupts, until the map wants a choice", 0, &Settle},
});

}  // namespace
