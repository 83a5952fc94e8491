/*
 * Bursts a puffball after a short wait and flies a spore to each chosen card. Burst draws from the
 * cards within reach that have no locker, and CreateSpore turns a card into a locked one when its
 * spore lands.
 */
#include "table/obstacles/mechanics/spores.h"

#include "core/common/lots.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/game_board.h"
#include "table/obstacles/locker_names.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

namespace {

constexpr int kSpores = 2;
constexpr float kCardLockTime = 2;

void CreateSpore(Ref<CardLocker> lockerCreater, Ref<Card> moveCard) {
    GameBoard& board = lockerCreater->Board();
    PlaySound("spore_bag");
    // Longer than the flight of one second, so the time isn't up before the spore lands.
    moveCard->m_needSckipTime = kCardLockTime;

    const Ref<Node> spore = board.Spawn(LoadLockerTemplate("flight_spore"), board.m_cardsLayer);
    const Ref<Animator> anim = spore->Get<Animator>();
    spore->SetSorting(kCardsLayer, board.obstacles().GetMaxOrderIdOnField());
    spore->SetPosition(lockerCreater->Position());
    spore->SetAngle(moveCard->node()->Angle());
    anim->SetTrigger("show");
    Tween::Move(spore, moveCard->node()->Position(), 1)
        .Ease(Ease::InOutQuad)
        .While(board.attempt())
        .OnComplete([&board, anim, moveCard] {
            anim->SetTrigger("unlock");
            // The spore is a bare node and no locker, so it has to be destroyed by hand once its
            // clip has run.
            anim->After(CommonFunctions::GetAnimLength(anim, "unlock"), [anim] { anim->node()->Destroy(); });
            board.obstacles().TransformCardInCardLocker(moveCard, "spores_card");
        });
}

void Burst(Ref<CardLocker> puffball) {
    std::vector<Ref<Card>> candidates = CardsWithinReach(puffball->Board());
    std::erase_if(candidates, [](Ref<Card> card) { return Obstacles::IsCardLockByCardLocker(card); });
    for (const Ref<Card> card : TakeRandom(candidates, kSpores, engine::EngineRandom())) {
        CreateSpore(puffball, card);
    }
    // Unlocked even when no card was free to take a spore.
    puffball->MakeUnlockAction();
}

}  // namespace

void StartActionSwampCard(Ref<CardLocker> puffball) {
    // Set at once, since the burst itself comes 0.1 seconds later.
    puffball->m_onBreakeLockAction = true;
    puffball->Board().Later(0.1f, [puffball] { Burst(puffball); });
}
