/*
 * Turns an adventure into one line of text and back. The writer joins six fields with `^` and the
 * reader finds them by `RecordField`, so the order of the two must stay the same. Whatever is read
 * has to pass `IsPlayable` before a caller gets it.
 */
#include "map/adventure/adventure_info.h"

#include "core/app/timed_feature.h"
#include "core/core.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace {

enum RecordField : std::size_t { kSecondsLeft, kBackground, kLayout, kLevels, kStarsNeeded, kChestOpen, kFieldCount };

// Three stars for each of ten levels, 30 in all. A chest that asks for more could never be earned.
constexpr int kMostStars = 3 * kAdventureLevelCount;

bool IsKnownOrEmpty(std::string_view name, std::span<const std::string_view> known) {
    return name.empty() || std::ranges::count(known, name) > 0;
}

bool IsPlayable(const AdventureInfo& info) {
    return std::ssize(info.levels) == kAdventureLevelCount && info.m_needCountStarsUnlockChest >= 0 &&
           info.m_needCountStarsUnlockChest <= kMostStars &&
           IsKnownOrEmpty(info.m_nameBackGround, kAdventureBackgrounds) &&
           IsKnownOrEmpty(info.m_nameLevelsObj, kAdventureLayouts);
}

}  // namespace

std::string ToAdventureRecord(const AdventureInfo& info) {
    return engine::Join({CommonFunctions::ToSavedNumber(info.m_activTime), info.m_nameBackGround, info.m_nameLevelsObj,
                         ToLevelList(info.levels), ToString(info.m_needCountStarsUnlockChest),
                         info.m_avalibleChest ? "1" : "0"},
                        "^");
}

std::optional<AdventureInfo> FromAdventureRecord(std::string_view record) {
    const std::vector<std::string> fields = engine::Split(record, '^');
    // Extra fields at the end are ignored. The two names of an adventure not opened yet are empty,
    // but still count as fields.
    if (!myassert(fields.size() >= kFieldCount, "The saved adventure is cut short")) {
        return std::nullopt;
    }
    // Fields that can't be parsed get values that `IsPlayable` refuses: -1 for the stars needed,
    // and an empty list for the levels.
    const AdventureInfo info{.m_activTime = ParseSavedTime(fields[kSecondsLeft], "adventure"),
                             .m_nameBackGround = fields[kBackground],
                             .m_nameLevelsObj = fields[kLayout],
                             .m_needCountStarsUnlockChest = engine::ParseInt(fields[kStarsNeeded]).value_or(-1),
                             .m_avalibleChest = fields[kChestOpen] == "1",
                             .levels = FromLevelList(fields[kLevels]).value_or(std::vector<EventLevel>())};
    if (!myassert(IsPlayable(info), "The saved adventure can't be played")) {
        return std::nullopt;
    }
    return info;
}
