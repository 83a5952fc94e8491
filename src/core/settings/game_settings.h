#pragma once

namespace engine {
struct XmlElement;
}

/// Fills the tables of `Globals` at start-up. Bad data gives an assertion that names it, and the rest is still read.
namespace GameSettings {

/// Reads "data/game_settings". The text table must exist, since the companions' names are looked up at once.
void ParseGameSettings();
void ParseGameSettings(const engine::XmlElement& root);

void InitCoinsOffersInfo();

}  // namespace GameSettings
