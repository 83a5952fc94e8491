/*
 * Draws the levels of a new adventure from those the player has already passed. Each mechanic met
 * so far gives one list of passed levels; the lists are shuffled, then dealt from in turn, one
 * random level at a time.
 */
#include "map/adventure/adventure_draw.h"

#include "core/core.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

using Levels = std::vector<AdventureInfoLevel>;

/// By `TypeMechanics`. A mechanic lasts until the next one starts, and the last entry is the turn beyond them all.
constexpr std::array kFirstTurns = {0,  7,  11, 16,  21,  26,  31,  36,  41,  46,  51,  56,  61,  66,  71,  76, 81,
                                    86, 91, 96, 101, 106, 111, 116, 122, 128, 134, 140, 146, 152, 158, 164, 170};
// One entry more than there are mechanics: the last value is 31, which makes 32 mechanics, and the
// closing bound is the 33rd.
static_assert(kFirstTurns.size() == static_cast<std::size_t>(TypeMechanics::MAGICAL_RUNE) + 2);

std::vector<TypeMechanics> GetAvalibleMechanics() {
    const int lastTurn = CommonFunctions::GetLastAvailableTurn();
    std::vector<TypeMechanics> mechanics;
    // Starting at 1 leaves out `DEFAULT`, the turns before 7. With 26 as the last turn, the values
    // 1 to 5 are taken, `HOLDER` to `WATER`.
    for (std::size_t value = 1; value + 1 < kFirstTurns.size() && kFirstTurns[value] <= lastTurn; ++value) {
        mechanics.push_back(static_cast<TypeMechanics>(value));
    }
    return mechanics;
}

Levels GetAvalibleLevelsMechanics(TypeMechanics mechanics) {
    const auto value = static_cast<std::size_t>(mechanics);
    // `SWAMP` runs from turn 11 to 15, one before `STONE` starts at 16.
    Levels levels = LevelsOfTurns(kFirstTurns[value], kFirstTurns[value + 1] - 1);
    std::erase_if(levels,
                  [](AdventureInfoLevel level) { return Profile().GetLevelResult(level.m_turn, level.m_hand) == 0; });
    return levels;
}

bool CheckEnoughCountLevels(int needCount, const std::vector<Levels>& lists) {
    for (const Levels& levels : lists) {
        needCount -= static_cast<int>(levels.size());
    }
    return needCount <= 0;
}

void Shuffle(std::vector<Levels>& lists) {
    for (std::size_t count = lists.size(); count >= 2; --count) {
        const int pick = engine::EngineRandom().Range(0, static_cast<int>(count));
        std::swap(lists[static_cast<std::size_t>(pick)], lists[count - 1]);
    }
}

}  // namespace

std::vector<AdventureInfoLevel> GetRandomLevelsForAdventure() {
    std::vector<Levels> lists;
    for (const TypeMechanics mechanics : GetAvalibleMechanics()) {
        lists.push_back(GetAvalibleLevelsMechanics(mechanics));
    }
    // The dealing loop stops only at the full count, so too few levels would keep it going
    // forever. This also turns away an empty `lists`, which would make the modulo below divide by
    // zero.
    if (!CheckEnoughCountLevels(kAdventureLevelCount, lists)) {
        return {};
    }
    Shuffle(lists);
    Levels dealt;
    for (std::size_t next = 0; std::ssize(dealt) < kAdventureLevelCount; next = (next + 1) % lists.size()) {
        if (!lists[next].empty()) {
            dealt.push_back(TakeRandomLevel(lists[next]));
        }
    }
    return dealt;
}
