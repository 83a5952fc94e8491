/*
 * Turns competition files and saved records into the same structure and back, through one shared
 * list of values. Both readers fill it in the order of the attribute table and pass the result
 * through IsPlayable. A record adds the player's progress after those values, joined by "^". The
 * levels are drawn separately, when a competition starts, and are then kept in the record so that
 * they stay the same.
 */
#include "map/golem/golem_info.h"

#include "core/app/timed_feature.h"
#include "core/core.h"
#include "map/golem/boss_kinds.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr int kMostFiles = 100;
/// What a number that doesn't read becomes. No field may be negative.
constexpr int kBadNumber = -1;

/// A record opens with a file's attributes, in this order, and goes on with the fields below.
constexpr std::array<std::string_view, 10> kAttributes = {
    "name",         "boss",       "unlock_stars_count", "turns_count",  "turns_range_min", "turns_range_max",
    "golem_health", "background", "award_coins",        "award_hearts",
};
// The numbering continues after the 10 attributes: 10 is the tutorial, 11 the fight, 12 the
// seconds, 13 the levels, and 14 the field count. ToGolemRecord has to write in this very order.
enum RecordField : std::size_t { kTutorialDue = kAttributes.size(), kFightOpen, kSecondsLeft, kLevels, kFieldCount };

int Number(std::string_view text) {
    // Empty text gives 0, which passes for an award but not for the golem's health; unreadable
    // text gives -1, which IsPlayable refuses everywhere.
    return text.empty() ? 0 : engine::ParseInt(text).value_or(kBadNumber);
}

// Needs at least 10 values and ignores the rest, so a whole split record can be passed in.
GolemInfo FromAttributes(const std::vector<std::string>& values) {
    GolemInfo info;
    info.m_name = values[0];
    info.m_boss = values[1];
    info.m_unlockStarsCount = Number(values[2]);
    info.m_turnCount = Number(values[3]);
    info.m_turnsRangeMin = Number(values[4]);
    info.m_turnsRangeMax = Number(values[5]);
    info.m_golemHealth = Number(values[6]);
    info.m_background = values[7];
    info.m_awardCoins = Number(values[8]);
    info.m_awardHearts = Number(values[9]);
    return info;
}

bool IsPlayable(const GolemInfo& info) {
    const bool hasKnownLook =
        FindBossKind(info.m_boss) && std::ranges::count(kBossKinds, info.m_background, &BossKind::lair) > 0;
    const bool hasSoundNumbers =
        std::min({info.m_unlockStarsCount, info.m_turnCount, info.m_awardCoins, info.m_awardHearts}) >= 0 &&
        std::min({info.m_turnsRangeMin, info.m_turnsRangeMax, info.m_golemHealth}) >= 1;
    // A "^" in the name would split it in two and shift every later field of the record.
    return hasKnownLook && hasSoundNumbers && !engine::Contains(info.m_name, "^");
}

}  // namespace

std::vector<GolemInfo> ParseGolemsInfo() {
    std::vector<GolemInfo> competitions;
    for (int number = 1; number <= kMostFiles; ++number) {
        const std::string path = Format("data/competitions_settings/competition_{0}", number);
        if (!Resources::Exists(path)) {
            break;
        }
        const std::optional<XmlElement> root = Resources::LoadXml(path);
        if (!myassert(root.has_value(), kNoRootElement)) {
            // A file without a root ends the reading, whereas one that merely can't be played is
            // skipped and the next is tried.
            break;
        }
        std::vector<std::string> values;
        for (const std::string_view attribute : kAttributes) {
            values.push_back(root->AttributeOr(attribute));
        }
        if (const GolemInfo info = FromAttributes(values); myassert(IsPlayable(info), path + " can't be played")) {
            competitions.push_back(info);
        }
    }
    return competitions;
}

std::string ToGolemRecord(const GolemInfo& info) {
    return engine::Join({info.m_name, info.m_boss, ToString(info.m_unlockStarsCount), ToString(info.m_turnCount),
                         ToString(info.m_turnsRangeMin), ToString(info.m_turnsRangeMax), ToString(info.m_golemHealth),
                         info.m_background, ToString(info.m_awardCoins), ToString(info.m_awardHearts),
                         info.m_needShowTutorial ? "1" : "0", info.m_battleAvailable ? "1" : "0",
                         CommonFunctions::ToSavedNumber(info.m_activeGolemTime), ToLevelList(info.m_randomTurnAndHand)},
                        "^");
}

std::optional<GolemInfo> FromGolemRecord(std::string_view record) {
    const std::vector<std::string> fields = engine::Split(record, '^');
    // Further fields at the end are accepted; too few are refused before any is read by its index.
    if (!myassert(fields.size() >= kFieldCount, "The saved golem competition is cut short")) {
        return std::nullopt;
    }
    GolemInfo info = FromAttributes(fields);
    info.m_needShowTutorial = fields[kTutorialDue] == "1";
    info.m_battleAvailable = fields[kFightOpen] == "1";
    const std::optional<std::vector<GolemLevelInfo>> levels = FromLevelList(fields[kLevels]);
    // `levels` is tested first, so an unreadable list never reaches the dereference below.
    if (!myassert(levels && IsPlayable(info), "The saved golem competition can't be played")) {
        return std::nullopt;
    }
    info.m_randomTurnAndHand = *levels;
    info.m_activeGolemTime = ParseSavedTime(fields[kSecondsLeft], "golem competition");
    return info;
}

std::vector<GolemLevelInfo> GetRandomTurnAndHand(int minTurn, int maxTurn, int turnCount) {
    // The last turn is included in this call, hence the 1 less: a range of 5 to 8 draws from turns
    // 5, 6 and 7.
    std::vector<GolemLevelInfo> candidates = LevelsOfTurns(minTurn, maxTurn - 1);
    std::vector<GolemLevelInfo> drawn;
    // Each drawn level leaves the candidates, so none comes twice. Asking for 8 when only 5 exist
    // gives 5.
    while (std::ssize(drawn) < turnCount && !candidates.empty()) {
        drawn.push_back(TakeRandomLevel(candidates));
    }
    // The draw leaves them in random order, but StartBossFight relies on the last element being
    // the furthest level.
    std::ranges::sort(drawn);
    return drawn;
}
