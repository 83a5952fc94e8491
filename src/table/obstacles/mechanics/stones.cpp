/*
 * Handles the hammer's unlocking and the blow that unlocks the lockers of the cards it reaches.
 */
#include "table/obstacles/mechanics/stones.h"

#include "table/cards/card.h"
#include "table/cards/shots.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"

Hit HitHammer(Ref<CardLocker> hammer) {
    hammer->Board().obstacles().AttachScoopToCardLayer(hammer);
    return {};
}

void UnlockStoneLockers(GameBoard& board, Vec2 hammerPos) {
    ShakeTable(board, hammerPos, [](Ref<Card> card) {
        // The wave passes bare cards too, which have nothing to unlock.
        if (card->m_cardLocker) {
            card->m_cardLocker->MakeUnlockAction();
        }
    });
}
