#pragma once

#include "core/app/timed_feature.h"
#include "harness/map_player.h"
#include "map/map_board.h"
#include "support/table_test.h"

#include <string>

/// In seconds, for the timed features.
inline constexpr double kHour = 3600;
inline constexpr double kDay = 24 * kHour;

/// The base of tests that play on the world map.
class MapTest : public TableTest {
protected:
    /// Has passed all before that turn, has no level-up near, and gets no dialog unasked.
    static ProfileBuilder Traveller(int turnId, int stars = 3);
    /// For `LaunchOptions::prepare`: these locks, such as `turn_3="6"`, stand in for the game's own.
    static std::function<void(platform::HeadlessDevice&)> WithStarLocks(const std::string& attributes);

    MapBoard& map() { return *MapBoard::Current(); }
    MapPlayer player() { return MapPlayer(game()); }

    /// Puts a table of two cards in the place of that level.
    void PutSmallLayout(int turnId, int handId);
    /// Wins the running level with three stars, up to the win dialog.
    void WinRunningLevel();
    /// Starts the level by taps, on a table of two cards, and waits until they can be played.
    void StartLevel(int turnId, int handId);
    /// Also wins it with three stars, and returns as the map opens, before it has told any news.
    void WinLevel(int turnId, int handId);

    /// Closes what is open, taps a timed feature's icon, and waits until its dialog has come to rest.
    void OpenFeature(const TimedFeature& feature, std::string_view dialogName);
    /// A note with that text comes up, and its OK leads back to that dialog.
    void ExpectNote(int textId, std::string_view dialogName);
    /// Waits for the advert panel, and taps it.
    void StartAdvert();
    /// Watches it to its end, and closes it.
    void FinishAdvert();

    /// These read the `state` line.
    std::string LookOf(int turnId);
    int AvatarTurn();
    std::string TopBarValue(const std::string& key);
};
