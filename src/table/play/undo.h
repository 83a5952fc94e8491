#pragma once

#include "engine/prelude.h"
#include "table/cards/card_info.h"

#include <vector>

class Card;
class CardLocker;
class GameBoard;

/// The history of the player's steps, and the taking back of the last one.
///
/// An undo restores the cards, the combo, and the star bar or the golem's health. It returns neither stars nor stamina.
class Undo {
public:
    struct Step {
        bool fromDeck = false;
        std::vector<Ref<Card>> openedCards{};  // those that the step turned face up
        Ref<CardLocker> cardLocker{};          // the obstacle that the card was fed to
        bool needOpenDeckCard = false;
    };

    explicit Undo(GameBoard& board) : m_board(board) {}
    void Reset() { m_cardsInfoForUndo.clear(); }

    /// Call it before the card has moved and before the combo has changed.
    void SaveCardInfoForUndo(Ref<Card> card, const Step& step);
    /// Counts cards that opened late, as when rocks have fallen, with the last step.
    void AddOpenedCards(const std::vector<Ref<Card>>& cards);
    bool HasSteps() const { return !m_cardsInfoForUndo.empty(); }

    /// Takes the last step back, holding the locks `m_actionAb` and `m_onUndoAction` until the card is home. While a
    /// deck card is turning, it only lets go of them, and gives false.
    bool StartUndoAction();

private:
    Ref<Card> TakeCardBack(const CardInfo& info);
    void SendCardHome(Ref<Card> card, const CardInfo& info);
    void ReturnToTable(Ref<Card> card, const CardInfo& info);
    void SettleOnTable(Ref<Card> card, const CardInfo& info);
    void CloseCoveredCards(const CardInfo& info) const;
    void SetLocks(bool locked);

    GameBoard& m_board;
    std::vector<CardInfo> m_cardsInfoForUndo;  // newest last
};
