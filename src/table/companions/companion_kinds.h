#pragma once

#include <array>
#include <optional>
#include <string_view>

class GameBoard;
namespace engine {
class Properties;
}

enum class NameAb { VIZARD, GUARD, BEDUIN, ELVE, DWARF, TRITON };

/// What sets one companion apart. Costs, cooldowns and player levels are in the settings document.
struct CompanionKind {
    NameAb name;
    std::string_view key;        // names the settings, the button's pictures and the ability object
    std::string_view character;  // names the saved cooldown, the tutorial and the figure
    /// The player level at which being stuck brings the companion's tutorial up.
    std::optional<int> stuckTutorialLevel;
    /// What the ability object's animation sets off. The wizard has no such object.
    void (*action)(GameBoard& board);
};

inline constexpr int kCompanionCount = 6;
inline constexpr int kTopAbilityLevel = 3;

/// In the order of `NameAb`.
const std::array<CompanionKind, kCompanionCount>& CompanionKinds();
const CompanionKind& KindOf(NameAb name);
std::optional<NameAb> CompanionByKey(std::string_view key);
std::optional<NameAb> CompanionByCharacter(std::string_view character);
/// Reads a component's attribute `companion`, which holds a key.
void ReadCompanion(const engine::Properties& properties, NameAb& field);

/// 0 before the companion has joined, then 1 to 3.
int AbilityLevel(NameAb name);
/// The stamina that one use takes now.
int AbilityCost(NameAb name);
/// How many played cards the companion rests for after a use.
int FullCooldown(NameAb name);
/// The wizard joins when the first level is won, the others with the player level.
bool HasJoined(NameAb name);

/// A companion's tutorial is done once it has been shown, or the ability has been used without it.
bool IsAbTutorialDone(NameAb name);
void SetAbTutorialDone(NameAb name);
