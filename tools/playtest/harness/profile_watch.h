#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

class Harness;

class ProfileBreach : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Watches over what a player must be able to rely on, whatever they do: no stock is ever negative, no result falls,
/// and the profile loads again. Each check throws `ProfileBreach` when it fails.
class ProfileWatch {
public:
    /// Coins, hearts and stamina. It is cheap enough for every frame, and needs to see those in which an event has
    /// ended, since that event's results go with it.
    void CheckFrame();
    /// The level results, the star total and the player level, against the last time it looked.
    void CheckResults();

    /// Relaunches the game, and checks what it has loaded.
    void Relaunch(Harness& game, double secondsLater);
    /// The same after a power cut, which may take whatever was not yet on the disk.
    void KillAndRelaunch(Harness& game, double secondsLater);

private:
    void CheckLoaded(Harness& game, int leastCoins);
    void Note(std::string_view flag, std::string_view value);
    void ForgetResultsEndingIn(std::string_view suffix);

    std::map<std::string, int, std::less<>> m_results;  // by flag
    bool m_golemRan = false;
    bool m_adventureRan = false;
};
