#pragma once

/// Debug commands, behind the cheat panel and the editor buttons. Those that act on a level do nothing on the map.
namespace CommonFunctions {

/// Toggles whether every card fits.
void CheatMode();
/// Toggles whether companions rest after acting.
void DisableColdown();
void BuyCoinsCheat();

/// Clears the table, so that the level ends with three stars.
void PassCurentHand();
/// Stores three stars and opens the win dialog, skipping the level's end.
void CheatWin();
void RunFinalTest();
void LoadNextHand();
void LoadLevelForTest(int turnId, int handId);
/// Opens the next of the levels that introduce an obstacle, or ends the tutorial test after the last.
void LoadLevelForTestTutorial();

// These store three stars for each hand, and go to the map.

/// The last available turn, with its stars and its lock.
void PassTurn();
/// All turns before `toTurn`, or before the last for -1, with their stars and every lock.
void PassTurns(int toTurn);
/// The last available turn's results only.
void PassTurnWithoutStars();
/// Every result, and every companion.
void PassAllLevels();
/// Every result.
void UnlockAllLevels();

}  // namespace CommonFunctions
