#pragma once

class GameBoard;

/// The moments at which the table opens a tutorial that a player sees once. Those of the very first level's deck are in
/// `FirstLevel`; the companions and the wild cards open their own.

/// When the cards have landed: the tutorial of the obstacle that this level introduces.
void CheckNeedStartLockerTutorialDlg(const GameBoard& board);
/// After that: the rules on the very first level, or Durga's hammer.
void CheckNeedStartTutorialDialog(const GameBoard& board);
/// `delay` seconds into a golem's entrance.
void CheckNeedShowTutorGolem(const GameBoard& board, float delay);

/// After a play, and after the draw that empties the deck.
void CheckNeedShowBuyCardsTutorDialog(const GameBoard& board);
/// When the player draws past a playable card.
void CheckNeedUndoTutorial(const GameBoard& board);
/// When a combo is banked.
void CheckNeedCombinationTutor(const GameBoard& board);
/// When a bottle has appeared. Tells whether the tutorial opened; its OK then sends the bottle off.
bool CheckNeedEnergyBottleTutor(const GameBoard& board);
