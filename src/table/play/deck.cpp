/*
 * Holds the names of the undrawn cards and runs a draw from the deck to the open pile, as well as
 * its undo. A draw lifts a card object from the row, settles which name it shows, counts the draw
 * and turns the card over, and then prepares the next top card. Two counters shape that
 * preparation: a countdown of draws and a run of misses, and either can swap the top name for one
 * picked by `TrueCards`. An undo puts the name back at once, and the card object when its
 * animation ends.
 */
#include "table/play/deck.h"

#include "core/core.h"
#include "economy/offers/starter_kit_button.h"
#include "table/boss/boss.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/game_board.h"
#include "table/play/deck_row.h"
#include "table/play/deck_top_ups.h"
#include "table/play/hints.h"
#include "table/play/open_pile.h"
#include "table/play/true_cards.h"
#include "table/play/undo.h"
#include "table/scoring/combo.h"
#include "table/testers/testers.h"
#include "table/tutorials/tutorial_checks.h"

#include <algorithm>
#include <utility>

namespace {

// Some decks can't be ordered without equal neighbours, so the search has to stop somewhere.
constexpr int kMaxShuffles = 100;
/// After this many draws in a row that fit nothing, the next one does.
constexpr int kMaxMisses = 5;

}  // namespace

void Deck::Reset() {
    m_playerDeck.clear();
    m_onOpenFromDeckCardsCount = 0;
    m_countFalseCard = 0;
}

void Deck::InitForceCountdown() {
    m_clickCountOnDeckCardToForceCard = m_board.level().m_handId == 3 ? 4 : 2;
}

void Deck::GeneratePlayerDeck() {
    std::string name;
    for (int i = 0; i < kDeckCardsCount; ++i) {
        name = CommonFunctions::GetRandomCardImgName(name);
        AddName(name);
    }
    ShufflePlayerDeck();
}

void Deck::ShufflePlayerDeck() {
    while (++m_shuffleDeckCount < kMaxShuffles && std::ranges::adjacent_find(m_playerDeck) != m_playerDeck.end()) {
        m_playerDeck = CommonFunctions::ShuffleList(m_playerDeck);
    }
}

std::string Deck::TakeTopName() {
    if (!myassert(!IsEmpty(), "The deck is empty")) {
        return CommonFunctions::GetRandomCardImgName();
    }
    // The top of the deck is the back of the list.
    std::string name = std::move(m_playerDeck.back());
    m_playerDeck.pop_back();
    return name;
}

// A draw

void Deck::DrawOpeningCard() {
    ChangeDeckCard({.needTrueCard = true, .needCheckUpperByFlag = true});
}

Ref<Card> Deck::ChangeDeckCard(DrawOptions options) {
    // No draw while a card is still turning, from an empty deck, or while the combo is being
    // banked; the caller gets no card.
    if (IsCardTurning() || IsEmpty() || m_board.combo().IsBanking()) {
        return {};
    }
    m_board.hints().Restart();
    if (options.needCheckAvailableMove) {
        PlaySound(m_board.hints().CheckAvailableMoves(false) ? "has_right_card" : "take_card_from_deck");
    }

    // The card comes before its name, because `ChooseDrawnName` asks whether this card has come
    // back through an undo.
    const Ref<Card> card = LiftTopCard(options);
    const std::string name = ChooseDrawnName(card, options);
    CountDraw();
    TurnOntoPile(card, name);
    if (options.needInfoForUndo) {
        m_board.undo().SaveCardInfoForUndo(card, {.fromDeck = true});
    }

    InitNextDeckCard();
    if (IsEmpty()) {
        OnDeckRunOut();
    }
    m_board.topUps().CheckNeedShowBuyCardsButton();
    m_board.deckRow().SetDeckCardsPositions(true);
    m_board.starterKit()->Hide();
    return card;
}

Ref<Card> Deck::LiftTopCard(DrawOptions options) {
    DeckRow& row = m_board.deckRow();
    // `Count()` still includes the card being drawn. With 20 names and 8 cards in the row, the row
    // keeps its card; with 5 and 5 it doesn't. Before the first level is won, an ordinary draw
    // puts a name back, so the deck keeps its card then too.
    const bool deckKeepsItsCard = row.Count() < Count() || (!IsFirstLevelWon() && !options.needTrueCard);
    row.DestroyCardHelper();
    const Ref<Card> card = row.LiftCard(deckKeepsItsCard);
    if (const Ref<Card> next = row.TopCard()) {
        next->SetAvailableColor();
    }
    return card;
}

std::string Deck::ChooseDrawnName(Ref<Card> card, DrawOptions options) {
    TrueCards& trueCards = m_board.trueCards();
    std::string name = TakeTopName();
    // Judged by the name that lay on the deck, before any swap below.
    m_countFalseCard = trueCards.CheckAvalibleCardInDeck(name) ? 0 : m_countFalseCard + 1;

    if (options.needTrueCard) {
        m_countFalseCard = 0;
        CommonFunctions::ThrowAway(name);
        // The tutorial's card goes first; without one, `TrueCards` picks the name.
        name = trueCards.SetTrueDeckCardForTutor();
        return name.empty() ? trueCards.GetTrueCardImageName("", {.needCheckByFlag = options.needCheckUpperByFlag})
                            : name;
    }
    // A card that the player has seen, in the preview or before an undo, has to stay what it was.
    const bool wasSeen = DeckRow::ShowsNextCard() || card->m_fromUndo;
    // A name nobody has seen may still be swapped, here to avoid the same nominal as the open
    // pile's.
    if (!wasSeen && m_board.pile().IsCardNameSameNominal(name)) {
        CommonFunctions::ThrowAway(name);
        name = CommonFunctions::GetRandomCardImgName(name);
    }
    // Until the first level is won, each ordinary draw takes one name and adds one, so the deck
    // doesn't shrink.
    if (!IsFirstLevelWon()) {
        CommonFunctions::ThrowAway(name);
        name = trueCards.GetTrueCardImageName();
        AddName(name);
    }
    return name;
}

void Deck::CountDraw() {
    // The draw that takes a card forced by the countdown doesn't count towards the next one.
    if (m_skipDecClickCountToForceCard) {
        m_skipDecClickCountToForceCard = false;
    } else {
        --m_clickCountOnDeckCardToForceCard;
    }
}

void Deck::TurnOntoPile(Ref<Card> card, const std::string& name) {
    ++m_onOpenFromDeckCardsCount;
    // The pile has the name from the start of the turn, and its picture only when the animation
    // has ended.
    m_board.pile().AddName(name);
    m_board.Later(card->StartChangeDeckCardAnim(name), [this, card] {
        --m_onOpenFromDeckCardsCount;
        m_board.pile().SetOpenedDeckCardImage(card);
        m_board.deckRow().MakeTransparentLastCard();
    });
}

void Deck::InitNextDeckCard() {
    if (IsEmpty()) {
        return;
    }
    // With a countdown of 2, the second draw brings it to 0 and the next top card is replaced. If
    // the modifier is 0, the base 3 and the roll 1, it restarts at 4, and the draw of the forced
    // card leaves it at 4.
    if (m_clickCountOnDeckCardToForceCard == 0) {
        const int modifier = Testers::IsTesting() ? 0 : Profile().GetForceCardModifyer();
        m_clickCountOnDeckCardToForceCard = modifier + Globals.gBaseCountForForce + Globals.gRand.Next(2);
        ReplaceTopCard({});
        m_skipDecClickCountToForceCard = true;
    }
    // After five misses in a row the sixth card is replaced, and the run starts over.
    if (m_countFalseCard >= kMaxMisses) {
        ReplaceTopCard({.needCheckByFlag = true});
        m_countFalseCard = 0;
    }
}

void Deck::ReplaceTopCard(TrueCards::Options options) {
    // Out of the deck, a card that was never shown is free to be chosen again.
    CommonFunctions::ThrowAway(TakeTopName());
    AddName(m_board.trueCards().GetTrueCardImageName("", options));
}

void Deck::OnDeckRunOut() {
    m_board.topUps().ShowEndHandButton();
    if (m_board.level().m_isBossFight) {
        m_board.boss().CheckLoseBattleGolem();
    } else {
        CheckNeedShowBuyCardsTutorDialog(m_board);
    }
}

// Back onto the deck

void Deck::UndoDraw(Ref<Card> card) {
    m_board.locks().m_actionAb = false;
    // The player has seen this card, so the mark keeps `ChooseDrawnName` from swapping it for
    // another nominal when it is drawn again.
    card->m_fromUndo = true;
    ++m_clickCountOnDeckCardToForceCard;
    // A run of 3 misses goes back to 2, and 0 stays 0.
    m_countFalseCard = std::max(0, m_countFalseCard - 1);
    m_board.locks().m_actionAb = false;
    AddOpenedCardToDeck(card);
}

void Deck::AddOpenedCardToDeck(Ref<Card> card) {
    AddName(card->Name());
    m_board.topUps().HideEndHandButton();
    m_board.topUps().CheckNeedShowBuyCardsButton();
    m_board.deckRow().SetDeckCardsPositions(true, 1);
    m_board.deckRow().DestroyCardHelper();

    card->Anim()->SetTrigger("undo");
    m_board.Later(card->GetCardAnimLengthByName("rotate_in_deck_to_close"), [this, card] { SettleInDeck(card); });
}

void Deck::SettleInDeck(Ref<Card> returningCard) {
    DeckRow& row = m_board.deckRow();
    m_board.locks().m_onUndoAction = false;
    // A fresh card in the row takes the place of the returning one, so the undo mark has to be
    // copied before the old node is destroyed.
    row.AddCard(row.GetPositionFromNewCardInDeck(0))->m_fromUndo = returningCard->m_fromUndo;
    returningCard->node()->Destroy();
    InitNextDeckCard();
    row.MakeTransparentLastCard();
    // After the deck's last card, the restored combo had no card to put its button on.
    if (m_board.combo().IsLongEnough()) {
        m_board.combo().ShowComboBtn();
    }
}
