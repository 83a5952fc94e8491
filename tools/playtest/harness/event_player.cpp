/*
 * Plays the map's timed events by steering a MapPlayer and tapping event icons. The golem hunt and
 * the adventure share one loop: open the event's dialog, choose a level, play it, then let the map
 * settle before the next attempt. The roulette and the closing of expired events go straight to
 * the icon. Both members drive the same harness, so time spent by one passes for the other.
 */
#include "harness/event_player.h"

#include "core/core.h"
#include "economy/roulette/roulette.h"
#include "harness/dialogs.h"
#include "harness/harness.h"
#include "map/adventure/adventure.h"
#include "map/golem/golem.h"

#include <algorithm>

namespace {

// Bounds the two event loops, so an event that makes no progress ends in false and not in an
// endless run.
constexpr int kMostLevelsAnEvent = 30;
/// An icon takes no tap while it fades in.
constexpr float kIconSeconds = 1;
/// Long enough for the last star to land and the lock to fall.
constexpr float kUnlockSeconds = 6;

/// The place, from 1, of the first level that isn't passed; when all are, of any that has stars left to win.
int NextPlace(const std::vector<EventLevel>& levels, bool ofGolem, int attempt) {
    // Filled with places that have one or two stars, and used when no level is left without a
    // star.
    std::vector<int> improvable;
    for (int place = 1; const EventLevel level : levels) {
        const int stars = Profile().GetLevelResult(level.m_turn, level.m_hand, ofGolem, !ofGolem);
        if (stars == 0) {
            return place;
        }
        if (stars < 3) {
            improvable.push_back(place);
        }
        ++place;
    }
    if (improvable.empty()) {
        throw HarnessError("every star of an event is won, and its lock is still shut");
    }
    // The attempt number walks through the candidates in turn: with places 2, 5 and 7, attempt 4
    // gives index 1, which is place 5. The list can't be empty here, so the remainder is defined.
    return improvable[attempt % improvable.size()];
}

}  // namespace

// The time is checked at both ends because waiting for a heart and watching stars land use up
// virtual time, in which the event may run out. A dialog that is already open is kept, without a
// second tap on the icon.
template <class Event>
bool EventPlayer::Open(const Event& event, DialogTypes dialogType) {
    if (event.IsTimeOut()) {
        return false;
    }
    m_map.WaitForHeart();
    if (!App().dialogs().GetDialog(dialogType)) {
        TapIcon(event);
        WatchStarsLand();
    }
    return !event.IsTimeOut();
}

bool EventPlayer::HuntGolem() {
    Golem& golem = *App().m_golem;
    // Open stands in the condition, so a heart and an open dialog are made sure of before each
    // attempt.
    for (int attempt = 0; attempt < kMostLevelsAnEvent && Open(golem, DialogTypes::GOLEM_DIALOG); ++attempt) {
        const GolemInfo& info = *golem.Info();
        m_map.StartLevelAt(info.m_battleAvailable
                               ? "boss_place"
                               : Format("hand_{0}", NextPlace(info.m_randomTurnAndHand, true, attempt)));
        // An ordinary level has no golem health; it counts as 1 here, so only a fight that brings
        // the golem to zero or below ends the hunt.
        if (m_map.FinishLevel().golemHealth.value_or(1) <= 0) {
            return true;
        }
        WatchStarsLand();
    }
    return false;
}

bool EventPlayer::GoAdventuring() {
    Adventure& adventure = *App().m_adventure;
    for (int attempt = 0; attempt < kMostLevelsAnEvent && Open(adventure, DialogTypes::ADVENURE_DIALOG); ++attempt) {
        m_map.StartLevelAt(Format("level_{0}", NextPlace(adventure.Info()->levels, false, attempt)));
        m_map.FinishLevel();
        WatchStarsLand();
        // The chest opens by itself, and settling takes what it holds.
        if (!adventure.HasRecord()) {
            return true;
        }
    }
    return false;
}

bool EventPlayer::SpinRoulette() {
    const Roulette& roulette = *App().m_roulette;
    if (!roulette.HasRecord() || !roulette.IsFreeSpinDue()) {
        return false;
    }
    TapIcon(roulette);
    if (!m_game.WaitUntil([] { return TopDialog() && IsReady(TopDialog()); })) {
        throw HarnessError("the roulette did not open");
    }
    m_game.Tap("RouletteDialog/spin");
    // The end of the free spin is the sign that the spin was taken; settling before that could
    // come too early.
    if (!m_game.WaitUntil([&] { return !roulette.IsFreeSpinDue(); })) {
        throw HarnessError("the roulette paid nothing");
    }
    m_map.Settle();
    return true;
}

void EventPlayer::CloseExpiredEvents() {
    const auto close = [this](const auto& event) {
        if (event.HasRecord() && event.IsTimeOut()) {
            TapIcon(event);
            m_map.CloseDialogs();
            // The record is looked at again because the tap on the icon is what should have ended
            // the event.
            if (event.HasRecord()) {
                throw HarnessError("an event whose time is up did not end");
            }
        }
    };
    close(*App().m_golem);
    close(*App().m_adventure);
}

// Open dialogs are closed first so that they don't cover the icon, and the icon is looked up after
// the wait, since it may appear meanwhile.
void EventPlayer::TapIcon(const TimedFeature& event) {
    m_map.CloseDialogs();
    m_game.Wait(kIconSeconds);
    if (!event.m_icon) {
        throw HarnessError("a running event has no icon on the map");
    }
    m_game.Tap(event.m_icon);
}

void EventPlayer::WatchStarsLand() {
    m_game.Wait(kUnlockSeconds);
    m_map.Settle();
}
