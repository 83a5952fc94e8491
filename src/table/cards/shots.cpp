/*
 * Deals blows to the table: a card is knocked off it, lightning bolts are stretched and faded, and
 * a shock wave makes cards hop. Knocking a card off takes it out of the card list first, and then
 * lets obstacles, covered cards and the win check react to the gap. The motions are tweens and
 * delayed calls that outlast the function that starts them, so their callbacks hold their own
 * references to nodes and cards, and the wave looks again at a card when its turn comes.
 */
#include "table/cards/shots.h"

#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/card_flight.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/obstacles.h"
#include "table/play/hints.h"
#include "table/scoring/level_end.h"

#include <cmath>

namespace {

constexpr float kBoltFadeTime = 0.2f;
constexpr float kWaveSpeed = 2000;
constexpr float kHopHeight = 25;
constexpr float kHopTime = 0.15f;  // each way
constexpr float kJoltSwell = 0.02f;
constexpr float kJoltTime = 0.05f;

/// Gives `step` the change of a value that rises from 0 to 1 and falls back, each in `seconds`. Adding changes, and not
/// setting values, lets two such swings overlap and still end where they began.
void SwingBy(Ref<engine::Object> owner, float seconds, std::function<void(float)> step) {
    // The phase runs from -1 to 1, so heights of 0, 0.5, 1, 0.5, 0 reach `step` as +0.5, +0.5,
    // -0.5, -0.5, which add up to nothing.
    Tween::Value(owner, -1, 1, 2 * seconds, [step = std::move(step), last = 0.0f](float phase) mutable {
        const float height = 1 - std::abs(phase);
        step(height - last);
        last = height;
    });
}

/// Only the pictures hop, so who covers whom stays as it is.
void Hop(Ref<Card> card) {
    std::vector<Ref<Node>> parts = card->node()->Children();
    if (card->m_cardLocker) {
        parts.push_back(card->m_cardLocker->Root());
    }
    for (const Ref<Node> part : parts) {
        SwingBy(part, kHopTime, [part](float rise) { part->SetLocalY(part->LocalPosition().y + kHopHeight * rise); });
    }
}

}  // namespace

void MakeShotAction(GameBoard& board, Ref<Card> cardToShot) {
    if (!board.cards().Contains(cardToShot)) {
        return;
    }
    PlaySound("bow_stuck_on_target");
    board.cards().RemoveCard(cardToShot);
    LiftOffTable(board, cardToShot);
    FlyCardAfterClick(cardToShot);

    // The removal has to come before these: while the card is in the list, it can still count as
    // covering those beneath it.
    board.obstacles().CheckNeedBreakLock();
    board.obstacles().CheckNeedUnlockCloseCards(cardToShot);
    board.obstacles().OpenUncoveredCards();
    board.levelEnd().CheckWinState(false, 0);
}

void LiftOffTable(GameBoard& board, Ref<Card> card) {
    card->StopMoving();
    card->m_onFly = true;
    card->Collider()->SetEnabled(false);
    card->node()->SetParent(board.m_overCardsLayer);
    card->SetLayer(kOverCardsLayer, card->GetRenderOrder());
}

Ref<Node> CreateLightnings(GameBoard& board, Ref<Node> toObj, Ref<Node> fromObj) {
    const Ref<Node> bolt = board.Spawn("effects/lightning", board.m_overInterfaceLayer);
    // Measured before the bolt is scaled: a bolt 200 long that has to span 500 gets a scale of
    // 2.5.
    const float nativeLength = bolt->Size().y * bolt->WorldScale().y;
    bolt->SetPosition(toObj->Position());
    bolt->SetAngle(HeadingTo(toObj->Position(), fromObj->Position()));
    bolt->SetScale({1, engine::Distance(toObj->Position(), fromObj->Position()) / nativeLength});
    return bolt;
}

void DestiyLightnings(GameBoard& board, std::vector<Ref<Node>> bolts) {
    // Works from the back: of three bolts the last starts to fade at once, the one before it after
    // 0.2 seconds and the first after 0.4.
    for (float delay = 0; !bolts.empty(); delay += kBoltFadeTime) {
        const Ref<Node> bolt = bolts.back();
        bolts.pop_back();
        Tween::Alpha(bolt, 0, kBoltFadeTime).Delay(delay).OnComplete([&board, bolt] {
            board.hints().Clear();
            bolt->Destroy();
        });
    }
}

void ShakeTable(GameBoard& board, Vec2 origin, const std::function<void(Ref<Card>)>& atTopOfHop) {
    const Ref<Node> backdrop = board.m_backgrounLayer;
    SwingBy(backdrop, kJoltTime, [backdrop](float rise) {
        backdrop->SetScale(backdrop->Scale() + Vec2{kJoltSwell, kJoltSwell} * rise);
    });

    for (const Ref<Card> card : board.cards().AllCards()) {
        // A card 1000 away hops after 0.5 to 0.6 seconds. The random part keeps cards at the same
        // distance from moving as one.
        const float delay =
            engine::Distance(card->node()->Position(), origin) / kWaveSpeed + engine::EngineRandom().Range(0.0f, 0.1f);
        board.Later(delay, [&board, card, atTopOfHop] {
            // The card may have left the table, or begun to turn, while its delay ran.
            if (!board.cards().Contains(card) || card->IsOpening()) {
                return;
            }
            Hop(card);
            if (atTopOfHop) {
                Tween::Delayed(card, kHopTime, [card, atTopOfHop] { atTopOfHop(card); }).While(board.attempt());
            }
        });
    }
}
