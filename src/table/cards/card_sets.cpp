/*
 * Redraws the cards of the table and the deck by laying each one again the way it already lies, in
 * the middle of a fade. The game state is `CHANGE_SET` meanwhile and a delayed call returns it to
 * `PLAY`. A change of faces also redraws the open card.
 */
#include "table/cards/card_sets.h"

#include "core/common/fades.h"
#include "core/common/resource_functions.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/play/deck_row.h"
#include "table/play/deck_top_ups.h"
#include "table/play/open_pile.h"

namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

void CardSets::ChangeCardBackSet() {
    RedrawTableAndDeck();
    m_board.topUps().SetBuyCardsButtonActualCards(m_board.topUps().BuyCardsButton()->node()->IsActive());
}

void CardSets::ChangeCardSet() {
    RedrawTableAndDeck();
    const Ref<Image> openCard = m_board.pile().OpenedDeckCard()->CardImage();
    FadeThrough(openCard->node(), kFadeTime, [this, openCard] {
        // The name is asked for only now, so the picture matches the card open at this moment.
        openCard->SetSprite(CommonFunctions::GetSpriteByName(m_board.pile().GetOpenedCardName()));
    });
}

void CardSets::RedrawTableAndDeck() {
    m_board.ChangeGameState(GameState::CHANGE_SET);
    for (const std::vector<Ref<Card>>& cards : {m_board.cards().AllCards(), m_board.deckRow().Cards()}) {
        for (const Ref<Card> card : cards) {
            FadeThrough(card->node(), kFadeTime, [card] { card->SetOpened(card->m_opened); });
        }
    }
    // Two fade times, 1 second in all, cover the way out and the way back in.
    m_board.Later(2 * kFadeTime, [this] { m_board.ChangeGameState(GameState::PLAY); });
}
