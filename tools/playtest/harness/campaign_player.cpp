/*
 * Takes a player through a turn: first the events, then the star lock, then each level until it
 * has a result. Progress is read from the profile each time rather than remembered, so whatever a
 * play changed counts at once. Every play on the map goes through `Play`, except the one a first
 * launch opens with; it also has the watch check the results and now and then quits the game for a
 * while.
 */
#include "harness/campaign_player.h"

#include "core/core.h"
#include "harness/harness.h"
#include "harness/profile_watch.h"
#include "map/chapters/chapters.h"
#include "map/chapters/turn_icon.h"
#include "map/chapters/unlock_this_level.h"
#include "map/map_board.h"

#include <algorithm>

namespace {

/// A level that withstands this many attempts can't be passed.
constexpr int kMostAttempts = 100;
/// How often it goes over the old levels for a lock's stars.
constexpr int kMostRoundsOfReplays = 10;
constexpr int kLevelsPerBreak = 25;
// 30 hours, or 108,000 seconds.
constexpr float kLongestBreakSeconds = 30 * 3600;
constexpr int kTurnsBetweenGolems = 25;
constexpr int kTurnsBetweenAdventures = 60;

int ResultOf(Level level) {
    return Profile().GetLevelResult(level.turnId, level.handId);
}

Ref<TurnIcon> IconOf(int turnId) {
    return MapBoard::Current()->chapters().GetTurnIcon(turnId);
}

/// The passed levels that have stars left to win: those with the fewest first, and of these the nearest.
std::vector<Level> LevelsToImprove() {
    std::vector<Level> levels = AllLevels();
    // A result of 0 means not passed yet, and 3 leaves nothing to win.
    std::erase_if(levels, [](Level level) { return ResultOf(level) == 0 || ResultOf(level) == 3; });
    // The stable sort keeps this reversed order among equals. Levels A, B and C with 2, 1 and 1
    // stars come out as C, B, A.
    std::ranges::reverse(levels);
    std::ranges::stable_sort(levels, {}, ResultOf);
    return levels;
}

}  // namespace

void CampaignPlayer::PassTurn(int turnId) {
    // Whether this first attempt succeeds doesn't matter: `Pass` below skips the level if it has a
    // result and plays it again if not.
    if (turnId == 1) {
        // A first launch opens on the table.
        ++m_diary.attempts;
        m_map.FinishLevel();
    }
    JoinEvents(turnId);
    OpenStarLock(turnId);
    for (int handId = 1; handId <= CommonFunctions::GetHandCountInTurn(turnId); ++handId) {
        Pass({turnId, handId});
    }
}

void CampaignPlayer::Pass(Level level) {
    for (int attempt = 0; ResultOf(level) == 0; ++attempt) {
        if (attempt == kMostAttempts) {
            throw HarnessError(
                Format("level {0} of turn {1} was not passed in {2} attempts", level.handId, level.turnId, attempt));
        }
        Play(level);
    }
}

void CampaignPlayer::Play(Level level) {
    ++m_diary.attempts;
    m_map.WaitForHeart();
    m_map.PlayLevel(level.turnId, level.handId);
    m_watch.CheckResults();
    if (m_dice.Next(kLevelsPerBreak) == 0) {
        TakeBreak();
    }
}

void CampaignPlayer::OpenStarLock(int turnId) {
    // Each round lists the levels anew, since the replays have changed their stars.
    for (int round = 0; round < kMostRoundsOfReplays && IconOf(turnId)->MissingStars() > 0; ++round) {
        for (const Level level : LevelsToImprove()) {
            // Buying is tried before every replay, as the last one may have lowered the price or
            // brought in coins. The break leaves only this round; the outer condition then decides
            // whether more is needed.
            if (IconOf(turnId)->MissingStars() == 0 || BuyStars(turnId)) {
                break;
            }
            ++m_diary.replays;
            Play(level);
        }
    }
    if (IconOf(turnId)->MissingStars() > 0) {
        throw HarnessError(Format("the lock of turn {0} did not open", turnId));
    }
}

bool CampaignPlayer::BuyStars(int turnId) {
    // Checked before anything is tapped, so that no dialog is left open when the stars cost too
    // much.
    if (UnlockThisLevel::PriceOfStars(IconOf(turnId)->MissingStars()) > Profile().m_coins) {
        return false;
    }
    m_map.TapChapter(turnId);
    m_map.Settle();
    m_game.Tap("UnlockThisLevel/buy");
    m_map.Settle();
    ++m_diary.locksBought;
    return true;
}

/// An event that it doesn't see through is tried again in the next chapter.
void CampaignPlayer::JoinEvents(int turnId) {
    m_events.CloseExpiredEvents();
    m_diary.spins += m_events.SpinRoulette();
    // The turn is tested first, so no hunt starts early. Only a win moves the date: one at turn 10
    // rules out the next until turn 35.
    if (turnId >= m_nextGolemTurn && m_events.HuntGolem()) {
        ++m_diary.golemsBeaten;
        m_nextGolemTurn = turnId + kTurnsBetweenGolems;
    }
    if (turnId >= m_nextAdventureTurn && m_events.GoAdventuring()) {
        ++m_diary.chestsOpened;
        m_nextAdventureTurn = turnId + kTurnsBetweenAdventures;
    }
    m_watch.CheckResults();
}

void CampaignPlayer::TakeBreak() {
    ++m_diary.relaunches;
    m_watch.Relaunch(m_game, static_cast<double>(m_dice.Range(0.0f, kLongestBreakSeconds)));
    m_map.Settle();
}
