#pragma once

#include "engine/prelude.h"

class Card;

/// The ways a card crosses the table. Every tween here belongs to the card's node, so `Card::StopMoving` ends it.

/// A played card's curve, in the world: up, in towards the centre line but never across it, and down to `to`.
Bezier PlayedCardPath(Vec2 from, Vec2 to);
float PlayedCardFlightTime(Vec2 from, Vec2 to);

/// Throws the card along that curve, turning once and swelling on the way. Gives the move.
Tween ThrowCard(Ref<Card> card, Vec2 to);
/// The flight of a card that was knocked off the table: it tumbles down, fades and is destroyed.
void FlyCardAfterClick(Ref<Card> card);

/// Between the cards of a deal.
inline constexpr float kDealStagger = 0.02f;

/// Remembers the card's place, and moves it a screen's width to the left or the right.
void PutOffScreen(Ref<Card> card);
/// Flies it back to that place, as number `idx` of a deal, and then calls `onLanded`.
void DealIn(Ref<Card> card, int idx, Tween::Call onLanded = {});
