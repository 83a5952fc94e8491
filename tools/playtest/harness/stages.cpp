#include "harness/stages.h"

#include "core/core.h"
#include "harness/levels.h"
#include "harness/profile_builder.h"
#include "map/adventure/adventure.h"
#include "map/golem/golem.h"
#include "map/map_board.h"

#include <array>

namespace {

constexpr std::array<platform::PixelSize, 4> kScreens = {{{1920, 1080}, {1280, 800}, {1024, 768}, {2560, 1080}}};
constexpr std::array kLanguages = {"en", "de", "fr", "ru"};
constexpr std::array kCoins = {0, 30, 200, 5000};
constexpr std::array kHearts = {0, 1, 5, 30};
constexpr std::array kStamina = {0.0f, 30.0f, 500.0f};
constexpr int kFirstRunOneIn = 12;
/// Most of what the game teaches comes by then.
constexpr int kEarlyTurns = 12;

template <class List>
auto AnyOf(const List& list, Random& dice) {
    return list[dice.Next(static_cast<int>(list.size()))];
}

void WinEventLevels(const std::vector<EventLevel>& levels, bool ofGolem, Random& dice) {
    const std::size_t won = levels.size() - dice.Next(2);
    for (std::size_t i = 0; i < won; ++i) {
        Profile().SaveLevelResult(levels[i].m_turn, levels[i].m_hand, 3, ofGolem, !ofGolem);
    }
}

}  // namespace

Stages::Stages() {
    const Harness game;
    for (int turnId = 1; turnId <= Globals.gLastTurnOnUpdate; ++turnId) {
        m_playerLevels.push_back(TypicalPlayerLevel(turnId));
    }
    for (const auto& [turnId, stars] : Globals.gLocksSettings) {
        m_lockedTurns.push_back(turnId);
    }
}

LaunchOptions Stages::Any(Random& dice) const {
    return {.screen = AnyOf(kScreens, dice),
            .language = AnyOf(kLanguages, dice),
            .profile = dice.Next(kFirstRunOneIn) == 0 ? "" : AnyProfile(dice)};
}

int Stages::AnyTurn(Random& dice) const {
    const int lastTurn = static_cast<int>(m_playerLevels.size());
    const int kind = dice.Next(20);
    return kind < 1   ? lastTurn
           : kind < 3 ? AnyOf(m_lockedTurns, dice) - 1
           : kind < 7 ? dice.Range(2, kEarlyTurns + 1)
                      : dice.Range(2, lastTurn + 1);
}

std::string Stages::AnyProfile(Random& dice) const {
    const int turnId = AnyTurn(dice);
    // One player in four has scraped through, and will be short of stars at the next lock.
    const int starsPerLevel = dice.Next(4) == 0 ? 1 : kTypicalStarsPerLevel;
    int stars = TypicalStarTotal(turnId) / kTypicalStarsPerLevel * starsPerLevel;

    ProfileBuilder profile;
    profile.ReachedTurn(turnId, starsPerLevel).PlayerLevel(m_playerLevels[turnId - 1]).Flag(Flag::kStaminaTutor);
    for (int handId = dice.Next(CommonFunctions::GetHandCountInTurn(turnId)); handId > 0; --handId) {
        profile.Result(turnId, handId, 1);
        ++stars;
    }
    if (dice.Next(2) == 0) {
        profile.SeenEverything();
    }
    profile.Stars(stars).Coins(AnyOf(kCoins, dice));
    profile.Hearts(AnyOf(kHearts, dice));
    return profile.Stamina(AnyOf(kStamina, dice)).Xml();
}

void Stages::AdvanceEvents(Harness& game, Random& dice) {
    if (!game.WaitUntil([] { return bool(MapBoard::Current()); }, 1)) {
        return;
    }
    if (const auto& competition = App().m_golem->Info(); competition && dice.Next(2) == 0) {
        WinEventLevels(competition->m_randomTurnAndHand, true, dice);
    }
    if (const auto& adventure = App().m_adventure->Info(); adventure && dice.Next(2) == 0) {
        WinEventLevels(adventure->levels, false, dice);
    }
}
