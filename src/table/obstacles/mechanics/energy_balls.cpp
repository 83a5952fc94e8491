/*
 * Leads a freed ball through up to four cards, one leap at a time. SetHealsForBallEnergy gives
 * each ball the one point that lets it survive its first unlock. StartActionBallEnergy spends that
 * point, claims all targets at once and starts StartMoveBallEnergy, which flies to the first
 * target, strikes it and calls itself with the rest. When none are left, or the level end has
 * started, a second unlock finishes the ball.
 */
#include "table/obstacles/mechanics/energy_balls.h"

#include "core/common/fades.h"
#include "core/common/lots.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/shots.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"
#include "table/scoring/level_end.h"

namespace {

using Cards = std::vector<Ref<Card>>;

constexpr int kStrikes = 4;
constexpr float kLeapTime = 0.2f;
constexpr float kCardLockTime = 5;
constexpr int kBallOrder = 1000;

/// The cards it may strike, in three groups from the most wanted to the least.
std::vector<Cards> Candidates(const GameBoard& board) {
    Cards closed;
    Cards energy;
    Cards plain;
    for (const Ref<Card> card : board.cards().GetUpperCards(
             {.needLockedCards = true, .needSwampCard = true, .needSkipOnFly = true, .needSkipOnOpen = true})) {
        const Ref<CardLocker> locker = card->m_cardLocker;
        if (Obstacles::IsCardLockByCardLocker(card)) {
            if (locker->Type() == CardLockerType::CARD_CLOSED_ENERGY && !locker->m_mustBeDestroyed) {
                closed.push_back(card);
            }
        } else if (!card->m_mustBeDestroyed && !card->m_onFly) {
            (card->Type() == CardTypes::CARD_ENERGY ? energy : plain).push_back(card);
        }
    }
    return {closed, energy, plain};
}

// Reserves a target through the m_mustBeDestroyed flag of the locker, if one locks the card, or
// else of the card itself. Candidates skips both kinds of claim, so two balls don't choose the
// same target, and Strike tells from the card's flag whether to shoot the card or unlock its
// locker.
void Claim(Ref<Card> card) {
    if (Obstacles::IsCardLockByCardLocker(card)) {
        card->m_cardLocker->m_mustBeDestroyed = true;
    } else {
        card->m_mustBeDestroyed = true;
        card->m_needSckipTime = kCardLockTime;
    }
}

Cards ChooseTargets(const GameBoard& board) {
    Cards targets;
    for (Cards& group : Candidates(board)) {
        // Each group fills only the places left: with 1 rock, 2 energy cards and 5 plain ones, the
        // draws are 1, 2 and 1.
        const int wanted = kStrikes - static_cast<int>(targets.size());
        for (const Ref<Card> card : TakeRandom(group, wanted, engine::EngineRandom())) {
            Claim(card);
            targets.push_back(card);
        }
    }
    return targets;
}

void Flash(Ref<CardLocker> ball, Ref<Card> target) {
    const Ref<Node> bolt = CreateLightnings(ball->Board(), ball->node(), target->node());
    const Vec2 fullScale = bolt->Scale();
    bolt->SetScale(0);
    Tween::Scale(bolt, fullScale, kLeapTime).Ease(Ease::InCubic);
    DestroyLater(bolt, 2 * kLeapTime);
}

void Strike(GameBoard& board, Ref<Card> target) {
    if (target && target->m_mustBeDestroyed) {
        MakeShotAction(board, target);
    } else if (target && target->m_cardLocker) {
        target->m_cardLocker->MakeUnlockAction();
    }
}

void StartMoveBallEnergy(Ref<CardLocker> ball, Cards targets) {
    GameBoard& board = ball->Board();
    // Checked before every leap, since a chosen card may have left the table while the ball was on
    // its way.
    std::erase_if(targets, [&board](Ref<Card> card) { return !board.cards().Contains(card); });
    if (targets.empty() || board.levelEnd().HasStarted()) {
        ball->MakeUnlockAction();
        return;
    }
    const Ref<Card> target = targets.front();
    targets.erase(targets.begin());
    Flash(ball, target);
    PlaySound("star_move");
    FlyTo(ball, target->node()->Position(), kLeapTime).Ease(Ease::InCubic).OnComplete([=, &board] {
        Strike(board, target);
        StartMoveBallEnergy(ball, targets);
    });
}

}  // namespace

void SetHealsForBallEnergy(const GameBoard& board) {
    for (const Ref<CardLocker> ball : board.obstacles().GetLockersByType(CardLockerType::BALL_ENERGY)) {
        ball->m_health = 1;
    }
}

void StartActionBallEnergy(Ref<CardLocker> ball) {
    ball->MakeUnlockAction();
    ball->SetRenderOrder(kBallOrder);
    StartMoveBallEnergy(ball, ChooseTargets(ball->Board()));
}

Hit HitBallEnergy(Ref<CardLocker> ball) {
    // Health 1 gives the kept hit and drops to 0; the next call sees 0 and returns a plain hit,
    // which doesn't keep the ball.
    return ball->m_health-- > 0 ? Hit{.trigger = "action", .kept = true} : Hit{};
}
