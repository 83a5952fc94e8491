/*
 * Moves cards by starting tweens and returning at once, so what must follow a landing hangs on a
 * tween's completion. A throw layers a move, a spin and two swells timed from one flight time, and
 * a knocked-off card reuses it with a fade that ends in its destruction. A deal needs the card put
 * off screen first, because that step stores the place to fly back to.
 */
#include "table/cards/card_flight.h"

#include "core/globals.h"
#include "table/cards/card.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSpeed = 1500;
constexpr float kShortestFlight = 0.7f;
constexpr Vec2 kBulge{200, 240};
/// The share of a flight that the turn and the swell take, so that the card lies flat before it lands.
constexpr float kTumbleShare = 0.85f;
constexpr float kSwell = 1.2f;
constexpr float kKnockedOffDrop = 400;

/// One full turn, away from the centre line; the card's own tilt fades out in the first half.
void Spin(Ref<Node> node, float seconds) {
    const float angleAddDir = node->Position().x > 0 ? 1.0f : -1.0f;
    // Brings the angle into -180 to 180, so a tilt of 350 fades as -10, the short way round.
    const float tilt = std::remainder(node->Angle(), 360.0f);
    Tween::Value(node, 0, 1, seconds, [=](float share) {
        // With a tilt of 10 right of the centre, a quarter of the way gives 5 + 90 = 95 degrees;
        // the end is a full 360, which looks upright.
        node->SetAngle(tilt * std::max(0.0f, 1 - 2 * share) + angleAddDir * 360 * share);
    });
}

// The phase runs -1, 0, 1, so the scale goes 1, 1.2, 1. The tween belongs to `owner`, which lets
// the shadow's swell end with the card's.
void Swell(Ref<Node> node, Ref<Node> owner, float seconds) {
    Tween::Value(owner, -1, 1, seconds,
                 [node](float phase) { node->SetScale(engine::Lerp(kSwell, 1.0f, std::abs(phase))); });
}

}  // namespace

Bezier PlayedCardPath(Vec2 from, Vec2 to) {
    // A start at 500 bends in to 300; one at 150 stops at 0.
    const float x = from.x > 0 ? std::max(0.0f, from.x - kBulge.x) : std::min(0.0f, from.x + kBulge.x);
    const Vec2 control{x, from.y + kBulge.y};
    return {from, control, control, to};
}

float PlayedCardFlightTime(Vec2 from, Vec2 to) {
    // Flights under 1050 units take 0.7 seconds.
    return std::max(kShortestFlight, engine::Distance(from, to) / kSpeed);
}

Tween ThrowCard(Ref<Card> card, Vec2 to) {
    const Ref<Node> node = card->node();
    const float moveTime = PlayedCardFlightTime(node->Position(), to);
    Spin(node, moveTime * kTumbleShare);
    Swell(node, node, moveTime * kTumbleShare);
    Swell(card->CardShadow()->node(), node, moveTime * kTumbleShare);
    return Tween::Move(node, PlayedCardPath(node->Position(), to), moveTime).Ease(Ease::InSine);
}

void FlyCardAfterClick(Ref<Card> card) {
    const Ref<Node> node = card->node();
    // Must come before the throw, whose tweens it would end too.
    card->StopMoving();
    card->DisableShadow();
    ThrowCard(card, node->Position() - Vec2{0, kKnockedOffDrop});
    Tween::Alpha(node, 0, kShortestFlight).OnComplete([node] { node->DestroyNow(); });
    Globals.gTimeToLockUndo = kShortestFlight;
}

void PutOffScreen(Ref<Card> card) {
    const int side = Globals.gRand.Next(2) == 0 ? 1 : -1;
    const int width = std::max(Globals.gDefaultGameWidth, Globals.gGameWidth);
    // Saved before the move below overwrites it.
    card->m_posToFlyOnStart = card->node()->Position();
    card->m_onFly = true;
    card->node()->SetPosition(card->m_posToFlyOnStart + Vec2{static_cast<float>(side * width), 0});
}

void DealIn(Ref<Card> card, int idx, Tween::Call onLanded) {
    card->Anim()->SetSpeed(1);
    Tween::Move(card->node(), card->m_posToFlyOnStart, 1)
        .Ease(Ease::OutCubic)
        .Delay(kDealStagger * static_cast<float>(idx))
        .OnStart([card] { card->Anim()->SetTrigger("fly_for_start"); })
        .OnComplete([card, onLanded = std::move(onLanded)] {
            // Cleared first, so `onLanded` finds the card already landed.
            card->m_onFly = false;
            if (onLanded) {
                onLanded();
            }
        });
}
