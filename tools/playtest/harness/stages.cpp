/*
 * Draws random starting points for games: screen, language and a profile with some progress, money
 * and hearts. The constructor launches a game for as long as it takes to copy the level, star and
 * lock settings. Any then combines these copies with the dice into launch options, going down
 * through AnyProfile, AddAnyProgress and AnyTurn. AdvanceEvents is a separate step for later, as
 * it changes the events of a game that is already running.
 */
#include "harness/stages.h"

#include "core/common/lots.h"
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
constexpr int kMostLaunches = 80;
/// One combo beats it.
constexpr int kFrailGolemHealth = 10;
/// Most of what the game teaches comes by then.
constexpr int kEarlyTurns = 12;

// Wins the levels from the front and leaves out the last one in half of the draws: of 10 levels,
// 10 or 9 are won. All of them get the same result of 2 or 3 stars.
void WinEventLevels(const std::vector<EventLevel>& levels, bool ofGolem, Random& dice) {
    const std::size_t won = levels.size() - dice.Next(2);
    const int stars = dice.Range(2, 4);
    for (std::size_t i = 0; i < won; ++i) {
        // The two flags are opposites, so a result counts for exactly one of the two events.
        Profile().SaveLevelResult(levels[i].m_turn, levels[i].m_hand, stars, ofGolem, !ofGolem);
    }
}

}  // namespace

Stages::Stages() {
    // Lives until the constructor returns, so the settings are read while the game is up.
    const Harness game;
    m_starsByPlayerLevel = Globals.gStarsByLevelUp;
    for (int turnId = 1; turnId <= Globals.gLastTurnOnUpdate; ++turnId) {
        m_playerLevels.push_back(TypicalPlayerLevel(turnId));
    }
    for (const auto& [turnId, stars] : Globals.gLocksSettings) {
        m_lockedTurns.push_back(turnId);
    }
}

LaunchOptions Stages::Any(Random& dice) const {
    // Braced initialisers are evaluated from left to right, so the dice are used in a fixed order:
    // screen, language, then profile. An empty profile stands for a first launch, about one in 12.
    return {.screen = AnyOf(kScreens, dice),
            .language = AnyOf(kLanguages, dice),
            .profile = dice.Next(kFirstRunOneIn) == 0 ? "" : AnyProfile(dice)};
}

int Stages::AnyTurn(Random& dice) const {
    const int lastTurn = static_cast<int>(m_playerLevels.size());
    // Out of 20 equal lots, 1 gives the last turn, 3 a locked turn or the one before it, 5 an
    // early turn from 2 to 12, and the other 11 a turn from 2 to the last.
    const int kind = dice.Next(20);
    return kind < 1   ? lastTurn
           : kind < 4 ? AnyOf(m_lockedTurns, dice) - dice.Next(2)
           : kind < 9 ? dice.Range(2, kEarlyTurns + 1)
                      : dice.Range(2, lastTurn + 1);
}

std::string Stages::AnyProfile(Random& dice) const {
    ProfileBuilder profile;
    AddAnyProgress(profile, dice);
    profile.Coins(AnyOf(kCoins, dice));
    profile.Hearts(AnyOf(kHearts, dice));
    profile.Stamina(AnyOf(kStamina, dice));
    // Some offers and invitations wait for a number of launches.
    const std::string launches = ToString(dice.Next(kMostLaunches));
    profile.Flag(Flag::kCountLoadingGame, launches).Flag(Flag::kCountLoadingMinCoins, launches);
    if (dice.Next(2) == 0) {
        profile.SeenEverything();
    }
    return profile.Xml();
}

/// Most players stand where something happens: at a chapter's first or last level, or one star short of a level-up.
void Stages::AddAnyProgress(ProfileBuilder& profile, Random& dice) const {
    const int turnId = AnyTurn(dice);
    // The list starts at turn 1, so turn 21 is at index 20.
    const int playerLevel = m_playerLevels[turnId - 1];
    // Some have scraped through, and are short of stars at a lock.
    const int starsPerLevel = dice.Range(1, kTypicalStarsPerLevel + 1);
    profile.ReachedTurn(turnId, starsPerLevel).PlayerLevel(playerLevel).Flag(Flag::kStaminaTutor);

    const int lastHand = CommonFunctions::GetHandCountInTurn(turnId);
    // The three cases are equally likely. With 9 levels in the turn they are 0 passed, a random 0
    // to 8, or 8, so the last level is still to be played in each case.
    const int passedHands = AnyOf(std::array{0, dice.Next(lastHand), lastHand - 1}, dice);
    for (int handId = 1; handId <= passedHands; ++handId) {
        profile.Result(turnId, handId, 1);
    }
    if (passedHands == 0) {
        profile.Flag(Flag::kLastUnlockTurn, ToString(turnId - 1));
    }

    const auto nextLevel = m_starsByPlayerLevel.find(playerLevel + 1);
    const bool nearsLevelUp = nextLevel != m_starsByPlayerLevel.end() && dice.Next(3) == 0;
    // Just short of a level-up means one star less than the next level needs: 199 for 200.
    // Otherwise the typical total is divided back into a number of levels and scaled by the drawn
    // stars for each, and the levels passed above add one star apiece.
    profile.Stars(nearsLevelUp ? nextLevel->second - 1
                               : TypicalStarTotal(turnId) / kTypicalStarsPerLevel * starsPerLevel + passedHands);
}

void Stages::AdvanceEvents(Harness& game, Random& dice) {
    // Without a map board by the end of the wait, the events stay as they are.
    if (!game.WaitUntil([] { return bool(MapBoard::Current()); }, 1)) {
        return;
    }
    if (auto& competition = App().m_golem->Info(); competition && dice.Next(4) > 0) {
        WinEventLevels(competition->m_randomTurnAndHand, true, dice);
        // Info() is bound by reference, so this changes the running event itself. It happens in
        // about three of four games with a competition.
        competition->m_golemHealth = kFrailGolemHealth;
    }
    if (const auto& adventure = App().m_adventure->Info(); adventure && dice.Next(4) > 0) {
        WinEventLevels(adventure->levels, false, dice);
    }
}
