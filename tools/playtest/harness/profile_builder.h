#pragma once

#include "engine/xml.h"

#include <map>
#include <string>
#include <string_view>

/// Writes the saved profile of a player at some point of the game, for `LaunchOptions::profile`.
///
///     ProfileBuilder().ReachedTurn(21).PlayerLevel(5).SeenEverything().Coins(500).Xml()
///
/// It starts as a player who has just chosen an avatar, and so launches onto the map. Results, the star total and the
/// player level are set apart from each other, so that nothing levels up unless a test means it to.
class ProfileBuilder {
public:
    ProfileBuilder();

    ProfileBuilder& Coins(int coins);
    /// Below the full stock, the next heart is a whole period away.
    ProfileBuilder& Hearts(int hearts);
    ProfileBuilder& Stamina(float stamina);
    ProfileBuilder& Stars(int stars);
    ProfileBuilder& PlayerLevel(int level);

    ProfileBuilder& Result(int turn, int hand, int stars);
    /// Every hand before that turn is passed with `stars`, and no star lock holds it.
    ProfileBuilder& ReachedTurn(int turn, int stars = 3);

    ProfileBuilder& TutorialsSeen();
    /// Every companion has been met.
    ProfileBuilder& StoriesSeen();
    /// Both, and the game has been rated: nothing opens unasked.
    ProfileBuilder& SeenEverything();

    ProfileBuilder& Flag(std::string_view name, std::string_view value = "yes");
    ProfileBuilder& WithoutFlag(std::string_view name);
    /// An attribute of the document's root, such as "hearts_time".
    ProfileBuilder& Attribute(std::string_view name, std::string_view value);

    /// Words such as "turn=21 level=5 coins=500 seen": `turn`, `level`, `coins`, `hearts`, `stamina`, `stars`, `seen`
    /// for `SeenEverything`, and any other name for a flag, whose value is "yes" unless given.
    ProfileBuilder& Described(std::string_view words);

    std::string Xml() const;

private:
    engine::XmlElement m_root{.name = "root"};
    std::map<std::string, std::string> m_flags;
};
