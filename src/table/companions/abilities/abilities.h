#pragma once

class GameBoard;

/// The abilities that remember nothing from one frame to the next. The archer's and the beduin's are classes.

/// The wizard takes the last step back. Once upgraded, he needs no rest.
void StartWizardAction(GameBoard& board);
/// The guard's sword sweeps along the bar and changes the open card: into any other, a playable one, or a joker.
void StartGuardAction(GameBoard& board);
/// The dwarf's hammer shakes the table: a share of the closed cards turn face up, and hidden tools show.
void StartDwarfAction(GameBoard& board);
/// The triton's lightning knocks two to four uncovered cards off the table.
void StartTritonAction(GameBoard& board);
