#pragma once

#include "map/event_level.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kAdventureLevelCount = 10;

/// The charts in "images/adventure/back" and the layouts in "prefabs/dialogs/adventure". Players' saves hold these
/// names, so they never change.
inline constexpr std::array<std::string_view, 4> kAdventureBackgrounds = {"adventure_1", "adventure_2", "adventure_3",
                                                                          "adventure_4"};
inline constexpr std::array<std::string_view, 3> kAdventureLayouts = {"trail_teal", "trail_ember", "trail_azure"};

using AdventureInfoLevel = EventLevel;

/// One adventure, and how far the player has come with it. The stars of its levels are flags of their own.
struct AdventureInfo {
    double m_activTime = 0;  // seconds left
    /// These two are chosen when the dialog first opens, and are empty until then.
    std::string m_nameBackGround;
    std::string m_nameLevelsObj;
    int m_needCountStarsUnlockChest = 21;
    bool m_avalibleChest = false;
    std::vector<AdventureInfoLevel> levels;  // in play order
};

/// The text that the profile keeps a running adventure in.
std::string ToAdventureRecord(const AdventureInfo& info);
/// None, after an assertion, unless the adventure can be played: it has ten levels that exist, its chest can be earned,
/// and its chart and layout are known ones, which are safe to build resource paths from.
std::optional<AdventureInfo> FromAdventureRecord(std::string_view record);
