#pragma once

#include "engine/prelude.h"

#include <string>
#include <vector>

class Card;
class GameBoard;

/// The player's wild cards, fanned out in a tray of the bottom bar, and the button that sells more.
///
/// Every change is written to the profile's stock at once, so the row carries over from level to level. A card is
/// chosen by pressing on the row and sliding along it, and played by letting go; sliding off the row calls it off.
class WildRow {
public:
    explicit WildRow(GameBoard& board) : m_board(board) {}
    void Load(const Properties& properties);
    void InitButtons();
    /// Fills an empty row from the stock.
    void CreateSaveWildCard();

    /// From left to right.
    const std::vector<Ref<Card>>& Cards() const { return m_cardsWild; }
    int Count() const { return static_cast<int>(m_cardsWild.size()); }
    bool IsEmpty() const { return m_cardsWild.empty(); }
    Ref<Node> DeckFromWildObj() const { return m_deckFromWildObj; }
    Ref<Button> AddWildCardButton() const { return m_addWildCardButton; }

    // Coming and going

    /// Bought cards rise into the row.
    void CreateNewWildCard(int count);
    /// A card that has left the table flies to the row's right end.
    void TakeFromTable(Ref<Card> card, float delay);
    /// An undone card slides back into its place. Gives the seconds that takes.
    float TakeBack(Ref<Card> card);
    /// Takes the chosen card out, for the caller to play; none when none is chosen.
    Ref<Card> TakeSelected();

    // The pointer

    /// A frame of play.
    void UpdateWildCardsOvered();
    /// For tutorials: chooses the topmost card when the pointer is near it, and tells whether it did.
    bool CheckCklickOnWildCard();

    // The add button

    void OnAddWildCard();
    /// It is offered while the row has room, to a player who knows what wild cards are.
    void UpdateVisibleAddWildButton();
    void ShowAddWildButton();

private:
    Ref<Card> CreateCard(const std::string& name);
    void Append(Ref<Card> card);
    void SortAndSave();
    void Save() const;

    Vec2 GetPositionFromNewWildCard(int slot) const;
    /// Stacks the cards from left to right and slides them sideways to their slots; with no time, at once.
    void SetPositionCardsIndeckFromWild(float seconds);
    static void SlideToRowHeight(Ref<Card> card, float delay);

    Ref<Card> CardUnderPointer() const;
    void Select(Ref<Card> card);

    GameBoard& m_board;
    Ref<Node> m_deckFromWildObj;
    Ref<Button> m_addWildCardButton;
    std::vector<Ref<Card>> m_cardsWild;
    std::vector<Ref<Card>> m_arriving;  // of those, the ones still flying in from the table
    std::vector<Tween> m_slides;
    Ref<Card> m_selectWildCard;
    bool m_isMouseDown = false;  // held since a press that no dialog took
};
