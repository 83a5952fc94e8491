#pragma once

#include "engine/prelude.h"

class Card;
class GameBoard;

/// The player's hand on the table: it sends each tap to a card or to the deck, and plays a card that fits.
///
/// Taps that come at a bad moment are ignored, never queued. Several played cards may be in the air at once.
class Play {
public:
    explicit Play(GameBoard& board) : m_board(board) {}

    /// A frame of the state `PLAY`.
    void UpdatePlayState();

    /// Each tells whether it took the press.
    bool CheckClickOnCard();
    bool CheckClickOnDeck();
    /// The topmost card or obstacle under the pointer, or none.
    Ref<Node> ObjectUnderPointer() const;

    /// Plays a table card onto the open pile, with all that follows from a play.
    void FlyCardAction(Ref<Card> card);
    void PlayClickOnCardSound() const;

private:
    /// False when the press came while something else had the player's attention.
    bool HandlePress();
    bool TableTakesPresses() const;
    bool DeckTakesPresses() const;
    bool ClickOnCard(Ref<Card> card);

    void TakeOffTable(Ref<Card> card);
    /// Gives the flight's time.
    float FlyToPile(Ref<Card> card);
    void LandOnPile(Ref<Card> card);
    void RunAfterMoveChecks(Ref<Card> card, float moveTime);

    GameBoard& m_board;
};
