/*
 * Brings obstacles into view and looks after their one looped sound. ShowLockers staggers the
 * visible kinds, while CheckNeedShowScoop and ShowScoop pick hidden tools and pass them to Reveal,
 * which chooses the way of showing by type. m_loopedLockersSoundPlaying ties the sound methods
 * together: PlayShowSound sets it when a loop starts, and StopLoopedSound does nothing unless it
 * is set.
 */
#include "table/obstacles/locker_shows.h"

#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/mechanics/bubbles.h"
#include "table/obstacles/mechanics/coral.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>

namespace {

constexpr float kShowStagger = 0.1f;
/// However many there are, the last one starts within this time.
constexpr float kShowsTime = 0.8f;

}  // namespace

void LockerShows::ShowLockers() {
    const Lockers lockers = m_board.obstacles().All();
    // Four obstacles start 0.1 s apart; twenty get 0.8 / 20 = 0.04 s, so the last starts at 0.76
    // s. The lower bound of 1 avoids a division by zero on an empty table. Hidden tools count in
    // the size but add no delay.
    const float step = std::min(kShowStagger, kShowsTime / std::max(1.0f, static_cast<float>(lockers.size())));
    bool needPlayShowSound = true;
    float delay = 0;
    for (const Ref<CardLocker> locker : lockers) {
        if (locker->Kind().Has(LockerTrait::kHidden)) {
            continue;
        }
        // Silent kinds return false, so the search for a start sound goes on; after the first kind
        // that has one, the short circuit stops further calls.
        needPlayShowSound = needPlayShowSound && !PlayShowSound(locker->Type());
        Tween::Delayed(locker, delay, [locker] { locker->Show(); }).While(m_board.attempt());
        delay += step;
    }
    ShowEffectObj();
}

void LockerShows::ShowEffectObj() const {
    for (const Ref<Card> card : m_board.cards().AllCards()) {
        card->ShowEffectObj();
    }
}

// Hidden tools

void LockerShows::CheckNeedShowScoop() const {
    // Walks a copy, since revealing one tool may discard others and would change the list under
    // the loop.
    for (const Ref<CardLocker> tool : Lockers(m_board.obstacles().All())) {
        if (tool->Kind().Has(LockerTrait::kPeeksOut) && !tool->WasShown() &&
            GetCardsListOverlappedLocker(tool).size() == 1) {
            Reveal(tool);
        }
    }
}

void LockerShows::ShowScoop() const {
    for (const Ref<CardLocker> tool : Lockers(m_board.obstacles().All())) {
        if (tool->Kind().Has(LockerTrait::kShakenOut) && !tool->WasShown()) {
            Reveal(tool);
        }
    }
}

/// Showing a fish or a bubble maker may take the spare ones away.
void LockerShows::Reveal(Ref<CardLocker> tool) {
    // The callers walk a copy, so a tool discarded earlier in the same loop can still arrive here.
    if (!tool->Board().obstacles().Contains(tool)) {
        return;
    }
    if (tool->Type() == CardLockerType::FISH) {
        CheckNeedShowFishScoop(tool);
    } else if (tool->Type() == CardLockerType::CARD_BUBBLE_MAKER) {
        CheckNeedShowBubbleMake(tool);
    } else {
        tool->Show();
    }
}

// Sounds

bool LockerShows::PlayShowSound(CardLockerType type) {
    const LockerKind& kind = KindOf(type);
    if (kind.startSound.empty()) {
        return false;
    }
    if (!kind.Has(LockerTrait::kHums)) {
        PlaySound(kind.startSound);
    } else if (!m_loopedLockersSoundPlaying) {
        m_loopedLockersSoundPlaying = true;
        Globals.gPlayedLoopedLockerSound = PlaySound(kind.startSound, 0, true);
    }
    // True even if the loop was already playing, so that ShowLockers doesn't go on to a second
    // start sound.
    return true;
}

void LockerShows::StopFireSound(CardLockerType type) {
    // Relies on the burnt-out fire having left the table's obstacles already; while it is still
    // listed, the loop plays on.
    if (type == CardLockerType::FIRE && m_board.obstacles().GetLockersByType(type).empty()) {
        StopLoopedSound();
    }
}

void LockerShows::StopLoopedSound() {
    if (m_loopedLockersSoundPlaying) {
        m_loopedLockersSoundPlaying = false;
        CommonFunctions::TurnOffLoopedSound();
    }
}
