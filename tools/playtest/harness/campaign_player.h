#pragma once

#include "engine/random.h"
#include "harness/event_player.h"
#include "harness/levels.h"
#include "harness/map_player.h"

#include <cstdint>

class Harness;
class ProfileWatch;

/// A player who takes the whole journey, from the first launch on, by taps alone.
///
/// It passes the levels in order, trying each as often as it takes, and waits for hearts. At a star lock it pays if it
/// can, and else replays old levels. It takes every free spin, joins a golem competition or an adventure now and then,
/// and quits the game for a while every so often. It spends no real money.
class CampaignPlayer {
public:
    struct Diary {
        int attempts = 0;  // at the map's own levels
        int replays = 0;   // of those, for a star lock
        int locksBought = 0;
        int golemsBeaten = 0;
        int chestsOpened = 0;
        int spins = 0;
        int relaunches = 0;
    };

    CampaignPlayer(Harness& game, ProfileWatch& watch, std::uint64_t seed)
        : m_game(game), m_watch(watch), m_map(game), m_events(game), m_dice(seed) {}

    /// Passes every level of the turn that the player has come to; turn 1 needs a first launch. Throws
    /// `HarnessError` when it is stuck.
    void PassTurn(int turnId);

    const Diary& diary() const { return m_diary; }

private:
    void Pass(Level level);
    void Play(Level level);
    void OpenStarLock(int turnId);
    bool BuyStars(int turnId);
    void JoinEvents(int turnId);
    void TakeBreak();

    Harness& m_game;
    ProfileWatch& m_watch;
    MapPlayer m_map;
    EventPlayer m_events;
    engine::Random m_dice;
    Diary m_diary;
    int m_nextGolemTurn = 0;
    int m_nextAdventureTurn = 0;
};
