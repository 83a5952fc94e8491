#pragma once

#include "support/game_test.h"
#include "table/game_board.h"

#include <string>
#include <string_view>
#include <vector>

class Card;

/// The base of tests that play on the card table, on small layouts of named cards.
class TableTest : public GameTest {
protected:
    struct Slot {
        std::string image;
        Vec2 position;  // in table coordinates
    };
    using Layout = std::vector<Slot>;  // from the bottom up

    /// Up to 24 face-up cards that touch nothing, in rows from the top left.
    static Layout Apart(const std::vector<std::string>& names);
    static std::string LayoutXml(const Layout& layout);
    /// A player at turn 7, with all earlier levels won, for whom nothing opens unasked. The player holds a wild card,
    /// so none is hidden in the layout.
    static ProfileBuilder Veteran();

    /// Launches the game and enters the layout as that level, up to the first play.
    void Deal(const Layout& layout, const ProfileBuilder& profile = Veteran(), int turnId = 7, int handId = 2);
    /// Puts the layout, or any text, in the place of that level's file.
    void PutLayout(const Layout& layout, int turnId, int handId);
    void PutLayoutText(const std::string& text, int turnId, int handId);
    void WaitForPlay();

    /// Rigs the pile and the deck. The deck still renames a card that has the open card's rank, or is due to be kind.
    void SetOpenCard(const std::string& name);
    void SetNextCard(const std::string& name);

    /// Taps the middle of that table card, whether it fits or not.
    void TapCard(std::string_view name);
    /// Taps these table cards in turn, each once the one before has landed.
    void PlayCards(const std::vector<std::string>& names);
    void TapDeck();
    /// Taps the deck, and waits until the card lies on the pile and any combo is banked.
    void Draw();
    void DrawUntil(int cardsLeft);

    GameBoard& board() { return *GameBoard::Current(); }
    /// The table card of that name, or none.
    Ref<Card> CardNamed(std::string_view name);
    /// The face that the open pile shows.
    std::string ShownCard();
    /// The fill of "pending_bar" or "banked_bar".
    float BarFill(std::string_view name);
    int TimesHeard(std::string_view sound, float seconds = 1);
};
