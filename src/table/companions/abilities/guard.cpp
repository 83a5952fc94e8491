/*
 * Swaps the open card for another while a sword sweeps across the table. The new name is picked
 * and the use charged at once, but the pile changes only when the sword's move completes. The
 * hints are cleared and the ability ended in that same callback, so the companion buttons stay
 * locked during the sweep.
 */
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/table_cards.h"
#include "table/companions/abilities/abilities.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/play/hints.h"
#include "table/play/open_pile.h"
#include "table/play/true_cards.h"
#include "table/table_hud.h"

#include <string>

namespace {

constexpr float kSweepTime = 1.2f;
constexpr float kSwordFadeTime = 0.2f;
constexpr float kSwordOvershoot = 300;
constexpr float kSwordDrop = 40;
constexpr int kSwordOrder = 1000;

// The top level yields a joker, except in the tutorial. Level 2 and the tutorial ask for a name
// from `trueCards`, provided some upper card is there to fit. Level 1, or a table with no such
// card, falls through to a random name.
std::string ChooseOpenCard(GameBoard& board) {
    const bool isTutorial = board.companions().IsAbTutorialShow();
    const int level = AbilityLevel(NameAb::GUARD);
    if (level == kTopAbilityLevel && !isTutorial) {
        return std::string(kJoker);
    }
    const bool hasCardToFit =
        !board.cards().GetUpperCards({.needLockedCards = isTutorial, .needSwampCard = true}).empty();
    if ((level == 2 || isTutorial) && hasCardToFit) {
        return board.trueCards().GetTrueCardImageName(
            "", {.needSkipLockedCard = !isTutorial, .needOtherThanOpenCard = true});
    }
    return CommonFunctions::GetRandomCardImgName(board.pile().GetOpenedCardName());
}

/// Gives the sword's move from the guard's button through the open card.
Tween SweepSword(GameBoard& board) {
    const Ref<Node> track = board.Spawn("effects/track_sword", board.m_overInterfaceLayer);
    track->SetPosition(
        {board.companions().AbilityObject()->Position().x, board.hud().GameHud()->Position().y - kSwordDrop});
    track->SetSorting(kOverCardsLayer, kSwordOrder);
    const Tween move = Tween::MoveX(track, board.pile().OnDeckCardPos().x + kSwordOvershoot, kSweepTime);
    // The fade runs from 1.0 s to 1.2 s and so ends with the move; the node is destroyed at 1.4 s,
    // when both tweens are over.
    Tween::Alpha(track, 0, kSwordFadeTime).Delay(kSweepTime - kSwordFadeTime);
    board.Later(kSweepTime + kSwordFadeTime, [track] { track->Destroy(); });
    return move;
}

}  // namespace

void StartGuardAction(GameBoard& board) {
    engine::Log("Start_Knighr");
    // Has to come before `ChangeStaminaAfterUsedAb`, which ends the tutorial that this choice
    // depends on.
    const std::string name = ChooseOpenCard(board);
    board.companions().SetAbButtonCooldownLabel(NameAb::GUARD);
    board.companions().ChangeStaminaAfterUsedAb(NameAb::GUARD);
    SweepSword(board).OnComplete([&board, name] {
        board.pile().ChangeOpenedDeckCardImage(name);
        board.Spawn("effects/card_played", board.m_overInterfaceLayer)->SetPosition(board.pile().OnDeckCardPos());
        board.hints().Clear();
        board.companions().EndAbility();
    });
}
