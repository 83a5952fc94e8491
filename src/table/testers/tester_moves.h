#pragma once

#include "engine/prelude.h"

#include <vector>

class Card;
class GameBoard;

/// How the automatic testers choose and make a move.

enum class TesterMove {
    Made,
    Waiting,     // nothing can be done just now
    DeckEmpty,   // nothing fits, and nothing is left to draw
    AllCovered,  // cards are left but none is uncovered: the layout is broken
};

/// Plays the most promising card that fits, or else draws.
TesterMove FindCardForLevelTester(GameBoard& board);

/// Plays the first card that fits. It never draws, as every card fits in the final test.
TesterMove FindCardForFinalTester(GameBoard& board);

/// How many of the available cards could follow `card`, looking `depthLeft` plays ahead and counting each once.
int CalcCardScoreByMoves(Ref<Card> card, const std::vector<Ref<Card>>& availbaleCards,
                         std::vector<Ref<Card>>& ignoreCards, int depthLeft);
