#pragma once

#include "table/companions/companion_kinds.h"

#include <array>
#include <string_view>

/// How many played cards each companion still rests for. Every change goes to the profile at once, so a rest carries
/// over into the next level.
class Cooldowns {
public:
    /// Reads them from the profile.
    void InitCoolDown();

    int Of(NameAb name) const { return m_cardsLeft[static_cast<int>(name)]; }
    /// By settings key; 0 for any other name.
    int GetCountColdownAbByName(std::string_view name) const;

    void Start(NameAb name);
    void CountPlayedCard();
    void Clear();

private:
    int& CardsLeft(NameAb name) { return m_cardsLeft[static_cast<int>(name)]; }
    void SaveCoolDown() const;

    std::array<int, kCompanionCount> m_cardsLeft{};
};
