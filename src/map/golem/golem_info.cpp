#include "map/golem/golem_info.h"

#include "core/core.h"
#include "map/golem/boss_kinds.h"

#include <algorithm>
#include <array>
#include <cstddef>

using CommonFunctions::GetHandCountInTurn;

namespace {

constexpr int kMostFiles = 100;
/// What a number that doesn't read becomes. No field may be negative.
constexpr int kBadNumber = -1;

/// A record opens with a file's attributes, in this order, and goes on with the fields below.
constexpr std::array<std::string_view, 10> kAttributes = {
    "name",         "boss",       "unlock_stars_count", "turns_count",  "turns_range_min", "turns_range_max",
    "golem_health", "background", "award_coins",        "award_hearts",
};
enum RecordField : std::size_t { kTutorialDue = kAttributes.size(), kFightOpen, kSecondsLeft, kLevels, kFieldCount };

int Number(std::string_view text) {
    return text.empty() ? 0 : engine::ParseInt(text).value_or(kBadNumber);
}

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

std::vector<GolemLevelInfo> ParseLevels(std::string_view field) {
    std::vector<GolemLevelInfo> levels;
    if (field.empty()) {
        return levels;
    }
    for (const std::string& entry : engine::Split(field, ',')) {
        const std::vector<std::string> numbers = engine::Split(entry, '_');
        levels.push_back({Number(numbers.front()), numbers.size() == 2 ? Number(numbers.back()) : kBadNumber});
    }
    return levels;
}

bool Exists(GolemLevelInfo level) {
    return level.m_turn >= 1 && level.m_turn <= Globals.gLastTurnOnUpdate && level.m_hand >= 1 &&
           level.m_hand <= GetHandCountInTurn(level.m_turn);
}

bool IsPlayable(const GolemInfo& info) {
    const bool hasKnownLook =
        FindBossKind(info.m_boss) && std::ranges::count(kBossKinds, info.m_background, &BossKind::lair) > 0;
    const bool hasSoundNumbers =
        std::min({info.m_unlockStarsCount, info.m_turnCount, info.m_awardCoins, info.m_awardHearts}) >= 0 &&
        std::min({info.m_turnsRangeMin, info.m_turnsRangeMax, info.m_golemHealth}) >= 1;
    return hasKnownLook && hasSoundNumbers && !engine::Contains(info.m_name, "^") &&
           std::ranges::all_of(info.m_randomTurnAndHand, Exists);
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
    std::vector<std::string> levels;
    for (const GolemLevelInfo level : info.m_randomTurnAndHand) {
        levels.push_back(Format("{0}_{1}", level.m_turn, level.m_hand));
    }
    return engine::Join({info.m_name, info.m_boss, ToString(info.m_unlockStarsCount), ToString(info.m_turnCount),
                         ToString(info.m_turnsRangeMin), ToString(info.m_turnsRangeMax), ToString(info.m_golemHealth),
                         info.m_background, ToString(info.m_awardCoins), ToString(info.m_awardHearts),
                         info.m_needShowTutorial ? "1" : "0", info.m_battleAvailable ? "1" : "0",
                         CommonFunctions::ToSavedNumber(info.m_activeGolemTime), engine::Join(levels, ",")},
                        "^");
}

std::optional<GolemInfo> FromGolemRecord(std::string_view record) {
    const std::vector<std::string> fields = engine::Split(record, '^');
    if (!myassert(fields.size() >= kFieldCount, "The saved golem competition is cut short")) {
        return std::nullopt;
    }
    GolemInfo info = FromAttributes(fields);
    info.m_needShowTutorial = fields[kTutorialDue] == "1";
    info.m_battleAvailable = fields[kFightOpen] == "1";
    info.m_randomTurnAndHand = ParseLevels(fields[kLevels]);
    if (!myassert(IsPlayable(info), "The saved golem competition can't be played")) {
        return std::nullopt;
    }
    const std::optional<double> seconds = engine::ParseDouble(fields[kSecondsLeft]);
    myassert(seconds.has_value(), "The saved golem competition has no time");
    info.m_activeGolemTime = std::max(seconds.value_or(0), 0.0);
    return info;
}

std::vector<GolemLevelInfo> GetRandomTurnAndHand(int minTurn, int maxTurn, int turnCount) {
    std::vector<GolemLevelInfo> candidates;
    for (int turn = minTurn; turn < maxTurn; ++turn) {
        for (int hand = 1; hand <= GetHandCountInTurn(turn); ++hand) {
            candidates.push_back({turn, hand});
        }
    }
    std::vector<GolemLevelInfo> drawn;
    while (std::ssize(drawn) < turnCount && !candidates.empty()) {
        const auto pick = candidates.begin() + engine::EngineRandom().Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(*pick);
        candidates.erase(pick);
    }
    std::ranges::sort(drawn);
    return drawn;
}
