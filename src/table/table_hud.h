#pragma once

#include "engine/prelude.h"

class GameBoard;

/// What surrounds the table: the backdrop, the two bars and the frame.
class TableHud {
public:
    explicit TableHud(GameBoard& board) : m_board(board) {}
    void Load(const Properties& properties);

    /// Fits the bars to the canvas, and hides the bottom one until the deal.
    void InitBars();
    /// Shows the location's picture, and dims it once the player has had a look.
    void InitBackgroud();

    /// Fades the bars in, once in a scene, and then turns the first deck card over.
    void ShowGameHud();
    /// Slides the bars and the open card off screen.
    void HideGameHud();

    /// The bottom bar.
    Ref<Node> GameHud() const { return m_gameHud; }
    Ref<Node> GameHudTop() const { return m_gameHudTop; }

private:
    std::string BackgroundName() const;

    GameBoard& m_board;
    Ref<Node> m_gameHud;
    Ref<Node> m_gameHudTop;
    bool m_hudWasShown = false;
};
