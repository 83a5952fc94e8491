#pragma once

class GameBoard;

/// What the obstacles need between the building of the table and the first play. Most of it goes by the level's turn,
/// since each mechanic has its own stretch of the road.

/// Gives out the healths and colours that depend on what else lies on the table.
void PrepareLockers(GameBoard& board);

/// A layout offers more hiding places than the level needs tools, so that they lie somewhere else each time. This
/// takes the spare ones away. The columns must have been built.
void GenerateScoop(GameBoard& board);

/// When the cards have landed.
void BringLockersOn(GameBoard& board);
