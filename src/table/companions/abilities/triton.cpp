/*
 * Strikes random upper cards with lightning and shoots them off the table. Everything happens in
 * one call: charge, pick, mark, draw the bolts, shoot, then pass the bolts on for removal and free
 * the buttons.
 */
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/shots.h"
#include "table/cards/table_cards.h"
#include "table/companions/abilities/abilities.h"
#include "table/companions/companions.h"
#include "table/game_board.h"

#include <vector>

void StartTritonAction(GameBoard& board) {
    Companions& companions = board.companions();
    companions.ChangeStaminaAfterUsedAb(NameAb::TRITON);
    companions.SetAbButtonCooldownLabel(NameAb::TRITON);

    // One more than the level: two cards at level 1, four at level 3.
    const int strikes = AbilityLevel(NameAb::TRITON) + 1;
    const std::vector<Ref<Card>> targets =
        CommonFunctions::PickRandom(board.cards().GetUpperCards({.needSkipOnOpen = true}), strikes);

    // All are marked before the first falls, so that nothing its fall sets off takes another of them.
    std::vector<Ref<Node>> bolts;
    for (const Ref<Card> target : targets) {
        target->m_onFly = true;
        bolts.push_back(CreateLightnings(board, target->node(), companions.AbilityObject()));
    }
    for (const Ref<Card> target : targets) {
        MakeShotAction(board, target);
    }
    DestiyLightnings(board, bolts);
    companions.EndAbility();
}
