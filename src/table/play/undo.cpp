/*
 * Keeps a stack of steps and plays the newest one backwards. `SaveCardInfoForUndo` records the
 * card, the combo and the boss's health; `StartUndoAction` pops the record, fetches the card from
 * the pile or the obstacle, restores the combo and sends the card home by one of four routes:
 * deck, obstacle, wild row or table. On the table route `SettleOnTable` puts the card in its
 * place, closes the cards it covers again and only then releases the locks.
 */
#include "table/play/undo.h"

#include "table/boss/boss.h"
#include "table/boss/boss_columns.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/obstacles/mechanics/feeding.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/hints.h"
#include "table/play/open_pile.h"
#include "table/scoring/combo.h"
#include "table/wild/wild_cards.h"

#include <cmath>

void Undo::SaveCardInfoForUndo(Ref<Card> card, const Step& step) {
    // The angle is brought into -180 to 180, so 350 is stored as -10 and a card lying straight
    // turns 10 degrees on its way home, not 350. `m_bankedCombo` can be true only for a draw;
    // `Combo::Restore` uses it to decide whether stars are taken back.
    CardInfo info{
        .m_centerPos = card->node()->Position(),
        .m_cardName = card->Name(),
        .m_renderQueue = card->m_renderQueue,
        .m_angle = std::remainder(card->node()->Angle(), 360.0f),
        .m_sortingOrder = card->GetRenderOrder(),
        .m_cardIdx = card->m_unicCardIdx,
        .m_fromDeck = step.fromDeck,
        .m_fromWildRow = card->m_cardWild,
        .m_comboCountVisual = m_board.combo().Count(),
        .m_bankedCombo = step.fromDeck && m_board.combo().WouldBank(),
        .m_curentHealsGolem = m_board.boss().Health(),
    };
    // For a fed card the position kept is the obstacle's, not its own. The obstacle must still
    // hold its locked card, whose index is read here.
    if (step.cardLocker) {
        info.m_centerPos = step.cardLocker->Position();
        info.m_needCardLocker = true;
        info.m_lockerType = step.cardLocker->Type();
        info.m_lockedCardIdx = step.cardLocker->LockedCard()->m_unicCardIdx;
        info.m_needOpenDeckCard = step.needOpenDeckCard;
    }
    m_cardsInfoForUndo.push_back(std::move(info));
    // Has to follow the push, because it writes to the newest step.
    AddOpenedCards(step.openedCards);
    m_board.companions().UpdateStateAb();
}

void Undo::AddOpenedCards(const std::vector<Ref<Card>>& cards) {
    if (!HasSteps()) {
        return;
    }
    for (const Ref<Card> opened : cards) {
        m_cardsInfoForUndo.back().m_openedCardsIdx.push_back(opened->m_unicCardIdx);
    }
}

bool Undo::StartUndoAction() {
    // An empty history is refused in the same way as a turning card.
    if (m_board.deck().IsCardTurning() || !HasSteps()) {
        SetLocks(false);
        return false;
    }
    SetLocks(true);
    m_board.hints().Clear();
    // Moved out first, because `pop_back` destroys the element.
    const CardInfo info = std::move(m_cardsInfoForUndo.back());
    m_cardsInfoForUndo.pop_back();

    const Ref<Card> card = TakeCardBack(info);
    card->DisableShadow();
    // Older steps may list this card among those they opened, and `CloseCoveredCards` finds it by
    // this index.
    card->m_unicCardIdx = info.m_cardIdx;
    m_board.combo().Restore(info);
    SendCardHome(card, info);
    m_board.companions().UpdateStateAb();
    return true;
}

Ref<Card> Undo::TakeCardBack(const CardInfo& info) {
    if (info.m_needCardLocker) {
        m_board.obstacles().feeding().AddCardLockerForUndo(info);
        return m_board.obstacles().feeding().AddCardObjToCardLocker(info);
    }
    const Ref<Card> card = m_board.pile().AddCardObjToOpenedCards(info.m_cardName);
    // Takes away the name that the play added to the pile.
    m_board.pile().RemoveLastName();
    return card;
}

void Undo::SendCardHome(Ref<Card> card, const CardInfo& info) {
    if (info.m_fromDeck) {
        m_board.deck().UndoDraw(card);
    } else if (info.m_needCardLocker) {
        m_board.obstacles().feeding().ReturnToPile(card, info, [this] { SetLocks(false); });
    } else if (info.m_fromWildRow) {
        m_board.wild().UndoPlay(card);
    } else {
        ReturnToTable(card, info);
    }
}

void Undo::ReturnToTable(Ref<Card> card, const CardInfo& info) {
    // Makes `Play::ClickOnCard` decline the card until it has settled.
    card->m_onFly = true;
    card->m_renderQueue = info.m_renderQueue;
    m_board.cards().PutBack(card);
    Tween::Rotate(card->node(), info.m_angle, 0.2f);
    // The turn takes 0.2 s and the move 0.4 s, so the angle is right before the card settles. The
    // callback keeps its own copy of `info`, since the record in `StartUndoAction` is gone by
    // then.
    Tween::Move(card->node(), info.m_centerPos, 0.4f).Ease(Ease::OutCubic).OnComplete([this, card, info] {
        SettleOnTable(card, info);
    });
}

void Undo::SettleOnTable(Ref<Card> card, const CardInfo& info) {
    const bool isBossFight = m_board.level().m_isBossFight;
    card->node()->SetParent(m_board.m_cardsLayer);
    card->node()->SetScale(1);
    // A new column may have been dealt into its place meanwhile.
    card->SetLayer(kCardsLayer, isBossFight ? m_board.obstacles().GetMaxOrderIdOnField() + 2 : info.m_sortingOrder);
    card->EnableShadow();
    // Read after the change of parent, because it is a local position.
    card->m_startPos = card->node()->LocalPosition();
    card->m_onFly = false;
    card->m_upperCard = true;
    // Playing it again before the cards under it have closed would leave them face down.
    card->m_needSckipTime = card->GetCardAnimLengthByName("rotate_on_place_to_close");
    if (isBossFight) {
        m_board.bossColumns().PutBack(card);
    }

    // The card has to be in place by now, as this asks which of the opened cards are still
    // available.
    CloseCoveredCards(info);
    m_board.cards().SetCardsColor();
    m_board.cards().SetOpenCardColor();
    SetLocks(false);
}

void Undo::CloseCoveredCards(const CardInfo& info) const {
    for (const int idx : info.m_openedCardsIdx) {
        const Ref<Card> card = m_board.cards().GetCardByIdx(idx);
        // A card that the step opened stays open if it is still available without this one, and an
        // index that finds no card is passed over.
        if (card && !m_board.cards().IsCardAvailable(card, {.needSkipLockTimeCard = true})) {
            card->m_upperCard = false;
            card->CloseCard();
            card->SetUnavailableColor();
        }
    }
}

void Undo::SetLocks(bool locked) {
    m_board.locks().m_actionAb = locked;
    m_board.locks().m_onUndoAction = locked;
}
