/*
 * Opens a random share of the closed cards, the size of which depends on the dwarf's level. The
 * use is charged and its cooldown started before the cards are picked, and `EndAbility` frees the
 * other buttons before the scoop is shown.
 */
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/shots.h"
#include "table/cards/table_cards.h"
#include "table/companions/abilities/abilities.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/obstacles/locker_shows.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>
#include <vector>

namespace {

/// Of the closed cards, by ability level.
constexpr int kPercentOpened[] = {0, 30, 60, 100};
constexpr int kFewestOpened = 5;

std::vector<Ref<Card>> GetClosedCardsForDwarf(const GameBoard& board) {
    std::vector<Ref<Card>> closed = board.cards().AllCards();
    std::erase_if(closed, [](Ref<Card> card) {
        // Cards already on their way open count as open, so they neither swell the share nor get
        // picked.
        return card->m_opened || card->IsOpening() || Obstacles::IsCardLockByCardLocker(card);
    });
    return closed;
}

}  // namespace

void StartDwarfAction(GameBoard& board) {
    ShakeTable(board, {});
    board.companions().ChangeStaminaAfterUsedAb(NameAb::DWARF);
    board.companions().SetAbButtonCooldownLabel(NameAb::DWARF);

    const std::vector<Ref<Card>> closed = GetClosedCardsForDwarf(board);
    // Integer division rounds down: at level 2, 20 closed cards give 12. At level 1, 10 cards give
    // 3, which the minimum raises to 5.
    const int share = static_cast<int>(closed.size()) * kPercentOpened[AbilityLevel(NameAb::DWARF)] / 100;
    for (const Ref<Card> card : CommonFunctions::PickRandom(closed, std::max(kFewestOpened, share))) {
        card->OpenCard("", 0);
    }
    board.companions().EndAbility();
    board.obstacles().shows().ShowScoop();
}
