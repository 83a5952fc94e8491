/*
 * Assigns swords to bushes and counts strikes twice: strikesLeft falls when a sword sets off,
 * m_spinesDamageCount rises when one lands. The two disagree while swords are in the air.
 */
#include "table/obstacles/mechanics/spines.h"

#include "core/core.h"
#include "table/game_board.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>

namespace {

constexpr int kStrikes = 3;

}  // namespace

void Spines::InitSpines() {
    // Emplaced even when there are no bushes, so an empty list means counted, and no list means
    // not yet.
    m_spines.emplace();
    for (const Ref<CardLocker> spines : m_board.obstacles().GetLockersByType(CardLockerType::SPINES)) {
        m_spines->push_back({spines, kStrikes});
    }
}

Ref<CardLocker> Spines::GetSpinesToSword(Ref<CardLocker> sword) {
    if (!m_spines) {
        InitSpines();
    }
    std::vector<Bush>& bushes = *m_spines;
    if (bushes.empty()) {
        return {};
    }
    const auto target = std::ranges::min_element(bushes, {}, [sword](const Bush& bush) {
        // Pairs compare strikes first: a distant bush with 1 left beats a near one with 3, and
        // distance settles ties.
        return std::pair(bush.strikesLeft, engine::Distance(sword->Position(), bush.spines->Position()));
    });
    // Copied out, as the erase below invalidates target.
    const Ref<CardLocker> spines = target->spines;
    if (--target->strikesLeft == 0) {
        bushes.erase(target);
    }
    return spines;
}

void Spines::MoveSwordToSpines(Ref<CardLocker> sword) {
    const Ref<CardLocker> spines = GetSpinesToSword(sword);
    if (!spines) {
        m_board.obstacles().Discard(sword);
        return;
    }
    SetOff(sword);
    PlaySound("start_spines_cards");
    m_board.Later(0.2f, [this] { m_board.obstacles().OpenUncoveredCards(); });
    FlyTo(sword, spines->Position(), FlightTime(sword, spines->Position())).OnComplete([sword, spines] {
        sword->MakeUnlockAction();
        spines->MakeUnlockAction();
    });
}

Hit HitSpines(Ref<CardLocker> spines) {
    // The third landing gives "unlock_3" and no longer keeps the bush.
    const int count = ++spines->m_spinesDamageCount;
    return {.trigger = Format("unlock_{0}", count), .kept = count < kStrikes};
}
