#pragma once

#include "harness/map_player.h"

class Harness;
class TimedFeature;
enum class DialogTypes;

/// A player of the map's timed events, by taps alone. Each step starts and ends on the map, does nothing while its
/// event isn't on offer, and throws `HarnessError` when the game doesn't let it through.
class EventPlayer {
public:
    explicit EventPlayer(Harness& game) : m_game(game), m_map(game) {}

    /// Plays the competition's levels until the golem is unchained, and then fights it. Tells whether it was beaten
    /// before the player's patience or the competition's time ran out.
    bool HuntGolem();
    /// Plays the trail in the same way, and tells whether it took what the chest holds.
    bool GoAdventuring();
    /// Only when the spin is free. Tells whether it was.
    bool SpinRoulette();

    /// Closes the dialogs of events whose time is up, which makes way for the next ones.
    void CloseExpiredEvents();

private:
    /// Ends with a heart to spend and the event's dialog open. False when the event is over by then.
    template <class Event>
    bool Open(const Event& event, DialogTypes dialogType);
    void TapIcon(const TimedFeature& event);
    void WatchStarsLand();

    Harness& m_game;
    MapPlayer m_map;
};
