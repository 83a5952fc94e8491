#pragma once

#include "engine/prelude.h"

class GameBoard;

/// What surrounds the table: the backdrop and the two bars.
class TableHud {
public:
    explicit TableHud(GameBoard& board) : m_board(board) {}
    void Load(const Properties& properties);

    /// Fits the bars to the canvas, and hides them until the deal.
    void InitBars();
    /// Shows the location's picture, and dims it once the player has had a look.
    void InitBackgroud();

    /// Fades the bars in, once in a scene, and then turns the first deck card over.
    void ShowGameHud();
    /// Slides the bars and the open card off screen.
    void HideGameHud();

    /// The bottom bar.
    Ref<Node> GameHud() const { return m_gameHud; }
    Ref<Node> GameHudTop() const;

private:
    std::string BackgroundName() const;

    GameBoard& m_board;
    Ref<Node> m_gameHud;
    bool m_hudWasShown = false;
};
