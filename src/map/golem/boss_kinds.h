#pragma once

#include <array>
#include <string_view>

/// One of the five golems. Its name also names its layout, its icons and its poster.
struct BossKind {
    std::string_view name;
    std::string_view figure;
    std::string_view damageSound;
    std::string_view lair;  // a backdrop
};

inline constexpr std::array<BossKind, 5> kBossKinds{{
    {"swamp", "characters/swamp_golem", "boss/swamp_boss/damage_0000", "back_golem_swamp"},
    {"stone", "characters/stone_golem", "boss/stone_boss/damage_0000", "back_golem_stone"},
    {"sand", "characters/sand_golem", "boss/sand_golem_boss/damage_0000", "back_golem_sand"},
    {"ice", "characters/ice_golem", "boss/ice_golem_boss/damage_0000", "back_golem_ice"},
    {"volcano", "characters/fire_golem", "boss/vulkano_boss/damage_0000", "back_golem_volcano"},
}};

/// Null for any other name.
constexpr const BossKind* FindBossKind(std::string_view name) {
    for (const BossKind& kind : kBossKinds) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}
