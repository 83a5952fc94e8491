#pragma once

#include "engine/prelude.h"

class GameBoard;

/// The bottles of stamina that a tired player sometimes finds under the last card of a column.
class EnergyBottles {
public:
    explicit EnergyBottles(GameBoard& board) : m_board(board) {}

    /// Draws for a bottle at that place in the world. Its stamina is the player's at once.
    void CheckNeedSpawnResources(Vec2 position);
    /// Flies the last bottle found to the top bar, which then shows its stamina.
    void EnergyBottleMoveToMana();

    Ref<Node> EnergyBottle() const { return m_energyBottle; }

private:
    bool DrawForBottle() const;

    GameBoard& m_board;
    Ref<Node> m_energyBottle;
};
