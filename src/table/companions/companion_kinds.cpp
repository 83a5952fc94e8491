/*
 * Keeps the fixed table of companions and answers questions about them from it, the settings and
 * the player's profile. Settings, levels and costs are looked up by `key`, tutorial flags by
 * `character`. The two strings can differ, as with "guard" and "knight", so one can't stand in for
 * the other.
 */
#include "table/companions/companion_kinds.h"

#include "core/core.h"
#include "table/companions/abilities/abilities.h"
#include "table/companions/abilities/archer.h"
#include "table/companions/abilities/beduin.h"
#include "table/companions/companions.h"
#include "table/game_board.h"

#include <algorithm>

namespace {

void Reshuffle(GameBoard& board) {
    board.companions().beduin().StartBeduinAction();
}

void ShootArrow(GameBoard& board) {
    board.companions().archer().CreateArrow();
}

// The dwarf's tutorial opens as a level starts, and the wizard's belongs to the deck.
constexpr std::array<CompanionKind, kCompanionCount> kKinds = {{
    {NameAb::VIZARD, "wizard", "wizard", std::nullopt, nullptr},
    {NameAb::GUARD, "guard", "knight", 1, &StartGuardAction},
    {NameAb::BEDUIN, "beduin", "beduin", 2, &Reshuffle},
    {NameAb::ELVE, "elven", "archer", 3, &ShootArrow},
    {NameAb::DWARF, "dwarf", "dwarf", std::nullopt, &StartDwarfAction},
    {NameAb::TRITON, "mermaid", "triton", 5, &StartTritonAction},
}};

// The member pointer serves as the search's projection, so one function covers both string
// columns. An unknown string gives an empty optional.
std::optional<NameAb> CompanionBy(std::string_view CompanionKind::*field, std::string_view value) {
    const auto kind = std::ranges::find(kKinds, value, field);
    return kind == kKinds.end() ? std::nullopt : std::optional(kind->name);
}

// Returns a copy, so that the default settings used when a companion has none outlive the call.
CompanionsSettings SettingsOf(NameAb name) {
    const CompanionsSettings* settings = Globals.gCompanionsSettings.Find(KindOf(name).key);
    return myassert(settings != nullptr, "A companion has no settings") ? *settings : CompanionsSettings{};
}

// Flags are set and read under this exact text; a changed spelling would lose sight of those
// already set.
std::string TutorialFlag(NameAb name) {
    return Format("showTutorialDiaologFrom_{0}", KindOf(name).character);
}

}  // namespace

const std::array<CompanionKind, kCompanionCount>& CompanionKinds() {
    return kKinds;
}

const CompanionKind& KindOf(NameAb name) {
    // The enum value is the index, with no search and no check: `ELVE` is 3 and must be the fourth
    // row. A new companion needs its row at the same place as its enum value.
    return kKinds[static_cast<int>(name)];
}

std::optional<NameAb> CompanionByKey(std::string_view key) {
    return CompanionBy(&CompanionKind::key, key);
}

std::optional<NameAb> CompanionByCharacter(std::string_view character) {
    return CompanionBy(&CompanionKind::character, character);
}

void ReadCompanion(const Properties& properties, NameAb& field) {
    std::string key;
    properties.Read("companion", key);
    if (const std::optional<NameAb> name = CompanionByKey(key)) {
        field = *name;
    } else {
        // The field keeps the value it had, which for `AnimAb` and `CompanionButton` is the
        // wizard.
        properties.Complain("there is no companion \"" + key + "\"");
    }
}

int AbilityLevel(NameAb name) {
    return Profile().GetAbLevelUp(KindOf(name).key);
}

int AbilityCost(NameAb name) {
    return CommonFunctions::GetStaminaToCompanionUseByLvlUp(KindOf(name).key);
}

int FullCooldown(NameAb name) {
    return SettingsOf(name).m_cooldown;
}

bool HasJoined(NameAb name) {
    if (name == NameAb::VIZARD) {
        return Profile().GetLevelResult(1, 1) > 0;
    }
    return Profile().GetLevelUp() >= SettingsOf(name).m_availableAfter;
}

bool IsAbTutorialDone(NameAb name) {
    return Profile().IsFlagYes(TutorialFlag(name));
}

void SetAbTutorialDone(NameAb name) {
    Profile().SetFlagYes(TutorialFlag(name));
}
