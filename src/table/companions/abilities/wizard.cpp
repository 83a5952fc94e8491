/*
 * Runs an undo as the wizard's ability. If the undo doesn't start, the function returns before the
 * sound, the charge and the cooldown.
 */
#include "core/core.h"
#include "table/companions/abilities/abilities.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/play/open_pile.h"
#include "table/play/undo.h"

void StartWizardAction(GameBoard& board) {
    Companions& companions = board.companions();
    // From here on the undo holds the table, until the card is home.
    companions.EndAbility();
    if (!board.undo().StartUndoAction()) {
        return;
    }

    PlaySound("use_undo");
    board.Spawn("effects/rewind", board.m_overInterfaceLayer)->SetPosition(board.pile().OnDeckCardPos());
    SetAbTutorialDone(NameAb::VIZARD);
    companions.ChangeStaminaAfterUsedAb(NameAb::VIZARD);
    // From level 2 on, no cooldown is started and stamina alone limits him.
    if (AbilityLevel(NameAb::VIZARD) <= 1) {
        companions.SetAbButtonCooldownLabel(NameAb::VIZARD);
    }
}
