#pragma once

#include "engine/prelude.h"

#include <functional>
#include <vector>

class Card;
class GameBoard;

/// The blows that companions and obstacles deal to the table.

/// Knocks a card off the table, with all that follows from its leaving. It doesn't reach the open pile, earns nothing,
/// and can't be undone. A card that has left the table meanwhile is let be.
void MakeShotAction(GameBoard& board, Ref<Card> cardToShot);

/// Readies a card that has left the table for a flight above it.
void LiftOffTable(GameBoard& board, Ref<Card> card);

/// A bolt that stands on `toObj` and reaches `fromObj`.
Ref<Node> CreateLightnings(GameBoard& board, Ref<Node> toObj, Ref<Node> fromObj);
/// Fades the bolts out one after another, the last first.
void DestiyLightnings(GameBoard& board, std::vector<Ref<Node>> bolts);

/// Jolts the backdrop, and sends a wave out from a world position that makes each card hop, with its obstacle.
/// `atTopOfHop` is called for every card that did.
void ShakeTable(GameBoard& board, Vec2 origin, const std::function<void(Ref<Card>)>& atTopOfHop = {});
