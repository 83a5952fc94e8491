#pragma once

#include "engine/prelude.h"

#include <vector>

class Card;
class GameBoard;

/// The deck as the player sees it: a row of nameless backs that spreads out as it shrinks, with the top card at its
/// right end and as its last child.
class DeckRow {
public:
    explicit DeckRow(GameBoard& board) : m_board(board) {}
    void Load(const Properties& properties);
    /// Replaces the row with an empty one.
    void ReinitDeckObj();
    /// Lays a full deck out.
    void InitDeckObject(bool needHide);

    Ref<Node> DeckObj() const { return m_deckObj; }
    int Count() const { return m_deckObj->ChildCount(); }
    /// Bottom first.
    std::vector<Ref<Card>> Cards() const;
    /// None when the row is empty.
    Ref<Card> TopCard() const;
    /// Puts one more back on top.
    Ref<Card> AddCard(Vec2 localPosition);
    /// Gives the top card, or with `needCopy` one like it, lifted above the table and ready to turn onto the pile.
    Ref<Card> LiftCard(bool needCopy);

    bool Contains(Vec2 worldPoint) const;
    /// Presses below this height in the world never reach the table.
    float TopEdge() const;

    /// The local place of the card `count` places below the top.
    Vec2 GetPositionFromNewCardInDeck(int count) const;
    /// The local place of the top card when the level began.
    Vec2 FirtDeckCardPos() const { return m_firtDeckCardPos; }
    /// The world place of the bottom card.
    Vec2 GetFirstDeckCardPos() const;
    int GetMaxOrderIdInDeck() const;
    int GetLastDeckCardSortingOrder() const;

    /// Spreads the cards over the row, leaving room for `addCardCount` more on top.
    void SetDeckCardsPositions(bool needTween, int addCardCount = 0);
    /// Slides the row until its top card is where it began.
    void RecalcDeckCardPos();
    void SetDeckCardPrevPos();

    /// The wizard's last gift: the next card's face shows through its back.
    static bool ShowsNextCard();
    void MakeTransparentLastCard();
    void DestroyCardHelper();

private:
    void ShiftBy(float distance);

    GameBoard& m_board;
    Ref<Node> m_deckObj;
    Ref<Node> m_cardHelper;
    float m_xStartPosDeck = 0;
    float m_xEndPosDeck = 0;
    Vec2 m_firtDeckCardPos;
};
