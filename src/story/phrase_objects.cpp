#include "story/phrase_objects.h"

#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/nodes_of.h"
#include "table/obstacles/obstacles.h"
#include "table/play/hints.h"
#include "table/play/open_pile.h"

#include <map>

namespace {}  // namespace

std::vector<Ref<Node>> BlinkObjectsNamed(const GameBoard& board, std::string_view name) {
    if (name == "cards") {
        return NodesOf(board.cards().AllCards());
    }
    return {};
}

std::vector<Ref<Node>> LiftedObjectsNamed(const GameBoard& board, std::string_view name) {
    if (name == "all_cards") {
        return NodesOf(board.cards().AllCards());
    }
    if (name == "opened_deck_card") {
        return {board.pile().OpenedDeckCard()->node()};
    }
    if (name == "available_moves") {
        board.hints().SetNeedUpdateBlinkMove(true);
        std::vector<Ref<Card>> cards = board.hints().GetAvailableMoves();
        cards.push_back(board.pile().OpenedDeckCard());
        return NodesOf(cards);
    }
    return {};
}
