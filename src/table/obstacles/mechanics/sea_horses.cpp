/*
 * Replaces the hives by sea horses stacked at one of them, and sends each freed sea horse to a
 * scroll that has none yet. The flag m_mustBeDestroyed on the scroll records that booking. When
 * the sea horse lands, both are unlocked, and HitClosedScroll turns the scroll's card into a honey
 * card.
 */
#include "table/obstacles/mechanics/sea_horses.h"

#include "core/common/lots.h"
#include "story/tutorial_dialog.h"
#include "table/game_board.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

namespace {

using enum CardLockerType;

void CreateSeaHorses(Ref<CardLocker> mainLocker) {
    const Ref<CardLocker> seaHorse =
        mainLocker->Board().obstacles().Create(SEA_HORSE, mainLocker->NameFromXML(), mainLocker->RenderQ());
    // Place, position and render order are read from the hive, which therefore has to live until
    // all sea horses are made.
    seaHorse->node()->SetSiblingIndex(mainLocker->node()->SiblingIndex());
    seaHorse->node()->SetPosition(mainLocker->Position());
    seaHorse->SetRenderOrder(mainLocker->GetRenderOrder());
}

void MoveSeaHorsesToCardLocker(Ref<CardLocker> seaHorse, Ref<CardLocker> closeCard) {
    SetOff(seaHorse);
    FlyTo(seaHorse, closeCard->Position(), 1).OnComplete([seaHorse, closeCard] {
        seaHorse->MakeUnlockAction();
        closeCard->MakeUnlockAction();
        if (seaHorse->Board().obstacles().IsInPlay()) {
            StartTutorialOnce("locker_scroll_card", "was_show_tutor_scroll_card");
        }
    });
}

}  // namespace

void LeaveRandomHive(GameBoard& board) {
    Obstacles& obstacles = board.obstacles();
    const Lockers hives = obstacles.GetLockersByType(SCROLL_CARD);
    if (hives.empty()) {
        return;
    }
    const Ref<CardLocker> mainLocker = AnyOf(hives, engine::EngineRandom());
    // Three scrolls give three sea horses, all on the same spot.
    for (std::size_t left = obstacles.GetLockersByType(SCROLL_CLOSED_CARD).size(); left > 0; --left) {
        CreateSeaHorses(mainLocker);
    }
    for (const Ref<CardLocker> hive : hives) {
        obstacles.Discard(hive);
    }
    obstacles.RebuildColumnsSoon();
}

void StrartUnlockSeaHorse(Ref<CardLocker> seaHorse) {
    Obstacles& obstacles = seaHorse->Board().obstacles();
    for (const Ref<CardLocker> scroll : obstacles.GetLockersByType(SCROLL_CLOSED_CARD)) {
        if (!scroll->m_mustBeDestroyed) {
            // Booked before the flight, or a second sea horse freed meanwhile would pick the same
            // scroll.
            scroll->m_mustBeDestroyed = true;
            MoveSeaHorsesToCardLocker(seaHorse, scroll);
            return;
        }
    }
    // Every scroll is spoken for, or there is none.
    obstacles.Discard(seaHorse);
}

Hit HitClosedScroll(Ref<CardLocker> scroll) {
    scroll->Board().obstacles().TransformCardInCardLocker(scroll->LockedCard(), "card_honey");
    return {};
}
