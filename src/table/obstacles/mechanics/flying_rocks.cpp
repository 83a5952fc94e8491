/*
 * Turns a freed rock over and drops it through the cards. UnlockFlyingRocksAction holds the taps
 * and plays the clip; UnlockFlyingRocks then takes the rock off the table, opens what it covered
 * and starts the fall, which looks for touched cards on each update. The end of the fall releases
 * the taps and destroys the node.
 */
#include "table/obstacles/mechanics/flying_rocks.h"

#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/shots.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/obstacles.h"
#include "table/play/undo.h"

namespace {

void KnockOffTouched(Ref<CardLocker> rocks, const std::vector<Ref<Card>>& cards) {
    for (const Ref<Card> card : cards) {
        // Tested on each update, because a card struck earlier in the fall is still in the list.
        if (card && !card->m_onFly && rocks->IsIntersectedByCard(card) && rocks->Board().obstacles().IsInPlay()) {
            MakeShotAction(rocks->Board(), card);
        }
    }
}

/// The cards that it has just uncovered are still turning, and are spared.
void UnlockFlyingRocks(Ref<CardLocker> rocks) {
    GameBoard& board = rocks->Board();
    board.obstacles().TakeOffTable(rocks);
    if (board.obstacles().IsInPlay()) {
        board.undo().AddOpenedCards(board.cards().OpenUpperCards(kOpenAfterMove));
    }

    PlaySound("part_fly");
    const Ref<Node> node = rocks->node();
    // The list of cards for the fall is made once, after the covered cards were opened, and isn't
    // refilled as the fall uncovers more.
    Tween::MoveLocalY(node, node->LocalPosition().y - static_cast<float>(Globals.gDefaultGameHeight), 1)
        .Ease(Ease::InOutQuad)
        .While(board.attempt())
        .OnUpdate([rocks, cards = CardsWithinReach(board)] { KnockOffTouched(rocks, cards); })
        .OnComplete([&board, node] {
            board.obstacles().ReleaseTaps();
            node->Destroy();
        });
}

}  // namespace

void UnlockFlyingRocksAction(Ref<CardLocker> rocks) {
    GameBoard& board = rocks->Board();
    rocks->m_onBreakeLockAction = true;
    board.obstacles().HoldTaps();
    board.obstacles().AttachScoopToCardLayer(rocks);
    Tween::Rotate(rocks->node(), 180, 1);
    board.Later(rocks->Play("unlock"), [rocks] { UnlockFlyingRocks(rocks); });
}
