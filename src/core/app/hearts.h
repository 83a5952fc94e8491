#pragma once

/// The two timers of the hearts: regeneration and unlimited hearts. Their countdowns live in `Globals`.
namespace Hearts {

/// Gives a heart for each period that ends within `timeDelta`, up to the full stock.
void UpdateHeartsTimer(double timeDelta);
void UpdateUnlimitedHeartsTime(double timeDelta);

/// The catch-up at start-up, with the time since the last save. Whole periods give hearts; the rest only shortens the
/// countdown, and what it overshoots is dropped.
void InitHeartsTime(double delta);
void InitUnlimitedHeartsTime(double delta);

}  // namespace Hearts
