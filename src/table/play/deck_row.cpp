/*
 * Keeps the row of face-down cards as children of `m_deckObj`, where child order is depth and the
 * last child is the top card. The row holds only card objects; their names live in `Deck`, whose
 * count sets the spacing. `InitDeckObject` must run before the placing methods, since it works out
 * the two ends they measure from. Cards leave through `LiftCard`, and the others then close up by
 * tweens.
 */
#include "table/play/deck_row.h"

#include "core/common/fades.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/level_layout.h"
#include "table/game_board.h"
#include "table/play/deck.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kSlideTime = 0.2f;
constexpr float kPreviewAlpha = 0.45f;

}  // namespace

void DeckRow::Load(const Properties& properties) {
    properties.Read("deck", m_deckObj);
}

void DeckRow::ReinitDeckObj() {
    // The parent is read from the old node before `exchange` stores the new one.
    const Ref<Node> old = std::exchange(m_deckObj, Instantiate("game/deck", m_deckObj->Parent()));
    m_deckObj->SetLocalPosition(old->LocalPosition());
    m_deckObj->SetSiblingIndex(old->SiblingIndex());
    old->DestroyNow();
}

void DeckRow::InitDeckObject(bool needHide) {
    m_deckObj->SetAlpha(needHide ? 0 : 1);
    // The ends lie half a card inside the row, so outer cards do not stick out. With a row 500
    // wide and cards 100 wide they are -200 and 200, the step is 400 / 16 = 25, and the last card
    // lands at 175, one step short of the end.
    m_xEndPosDeck = (m_deckObj->Size().x - kCardSize.x) / 2;
    m_xStartPosDeck = -m_xEndPosDeck;
    const float step = (m_xEndPosDeck - m_xStartPosDeck) / Deck::kDeckCardsCount;
    for (int i = 0; i < Deck::kDeckCardsCount; ++i) {
        AddCard({m_xStartPosDeck + static_cast<float>(i) * step, 0});
    }
    m_firtDeckCardPos = m_deckObj->LastChild()->LocalPosition();
}

// Its cards

std::vector<Ref<Card>> DeckRow::Cards() const {
    return m_deckObj->GetInTree<Card>();
}

Ref<Card> DeckRow::TopCard() const {
    return Count() > 0 ? m_deckObj->LastChild()->Get<Card>() : Ref<Card>();
}

Ref<Card> DeckRow::AddCard(Vec2 localPosition) {
    // Taken before the new card exists, because afterwards the last child would be the new card
    // itself.
    const int order = Count() > 0 ? GetMaxOrderIdInDeck() + 1 : 0;
    const Ref<Card> card = Card::Create(m_deckObj);
    card->node()->SetLocalPosition(localPosition);
    card->SetLayer(kOverCardsLayer, order);
    card->Collider()->SetEnabled(false);
    card->DisableShadow();
    return card;
}

Ref<Card> DeckRow::LiftCard(bool needCopy) {
    const Ref<Card> top = TopCard();
    // A copy, or a card for an empty row, is first added to the row and then leaves it, so the
    // row's count stays as it was.
    const Ref<Card> card = top && !needCopy ? top : AddCard(top ? top->node()->LocalPosition() : m_firtDeckCardPos);
    card->StopMoving();
    card->node()->SetParent(m_board.m_overCardsLayer);
    card->EnableSortingOrder(false);
    // The turning clip reaches from the row's end to the pile, and the card may not have slid that far yet.
    Tween::Move(card->node(), m_deckObj->ToWorld({m_xEndPosDeck, 0}), kSlideTime);
    return card;
}

// Places

bool DeckRow::Contains(Vec2 worldPoint) const {
    return m_deckObj->Get<BoxCollider>()->Contains(worldPoint);
}

float DeckRow::TopEdge() const {
    return m_deckObj->WorldBounds().max.y;
}

Vec2 DeckRow::GetPositionFromNewCardInDeck(int count) const {
    const int names = m_board.deck().Count();
    // Spacing follows the names left in the deck, not the card objects. With ends at -200 and 200
    // and five names the step is 80: the top card sits at 200, the next at 120, the bottom one at
    // -120.
    const float step = names < 2 ? 0 : (m_xEndPosDeck - m_xStartPosDeck) / static_cast<float>(names);
    return {m_xEndPosDeck - step * static_cast<float>(count), 0};
}

Vec2 DeckRow::GetFirstDeckCardPos() const {
    return Count() > 0 ? m_deckObj->Child(0)->Position() : m_deckObj->ToWorld(m_firtDeckCardPos);
}

/// Each card is given a higher order than those under it.
int DeckRow::GetMaxOrderIdInDeck() const {
    return Count() > 0 ? TopCard()->GetRenderOrder() : 0;
}

int DeckRow::GetLastDeckCardSortingOrder() const {
    return Count() > 0 ? TopCard()->GetRenderOrder() : 1;
}

void DeckRow::SetDeckCardsPositions(bool needTween, int addCardCount) {
    for (int depth = 0; depth < Count(); ++depth) {
        const Ref<Node> card = m_deckObj->Child(Count() - 1 - depth);
        const float x = GetPositionFromNewCardInDeck(addCardCount + depth).x;
        if (needTween) {
            Tween::MoveLocalX(card, x, kSlideTime);
        } else {
            card->SetLocalX(x);
        }
    }
}

// Moves the whole row by the top card's offset, so the gaps between cards are kept.
void DeckRow::RecalcDeckCardPos() {
    if (Count() > 0) {
        ShiftBy(m_firtDeckCardPos.x - m_deckObj->LastChild()->LocalPosition().x);
    }
}

void DeckRow::SetDeckCardPrevPos() {
    ShiftBy(-15);
}

void DeckRow::ShiftBy(float distance) {
    for (const Ref<Node> card : m_deckObj->Children()) {
        Tween::MoveLocalX(card, card->LocalPosition().x + distance, kSlideTime);
    }
}

// The preview of the next card

bool DeckRow::ShowsNextCard() {
    return Profile().GetAbLevelUp("wizard") > 2;
}

void DeckRow::MakeTransparentLastCard() {
    DestroyCardHelper();
    if (!ShowsNextCard() || m_board.deck().IsEmpty() || Count() == 0) {
        return;
    }
    // The preview hangs from the top card, not from the row, so `Count` does not see it.
    m_cardHelper = Instantiate("game/cardHelper", m_deckObj->LastChild());
    const std::string& next = m_board.deck().Names().back();
    m_cardHelper->Get<Image>()->SetSprite(CommonFunctions::GetSpriteByName(next));
    CommonFunctions::NoteShown(next);
    Tween::Alpha(m_cardHelper, kPreviewAlpha, 0.5f);
}

void DeckRow::DestroyCardHelper() {
    // The member is emptied first, so a second call does nothing and a new preview can appear
    // while this one fades. Its fade-in may still be running and would work against the fade-out,
    // hence the cancel.
    if (const Ref<Node> preview = std::exchange(m_cardHelper, {})) {
        Tween::CancelAllOf(preview);
        FadeAway(preview, 0.2f);
    }
}
