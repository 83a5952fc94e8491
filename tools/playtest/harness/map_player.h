#pragma once

#include "harness/auto_player.h"

#include <string_view>

class Harness;

/// A player who gets about the world map by taps and drags alone, and from there into levels and back.
///
/// It dismisses whatever interrupts it, and buys nothing unless it is told to. Each step throws `HarnessError` when the
/// game doesn't let it through.
class MapPlayer {
public:
    explicit MapPlayer(Harness& game) : m_game(game) {}

    /// From the map into the level, through it, and back until the map has told all its news.
    AutoPlayer::Result PlayLevel(int turnId, int handId, AutoPlayer::Options options = {});
    /// The same for the level that is on the table.
    AutoPlayer::Result FinishLevel(AutoPlayer::Options options = {});

    /// Waits until the map wants a choice: it is bare, or shows a choice of levels or a star lock's offer.
    void Settle();
    /// The same, but closes those too.
    void CloseDialogs();
    /// Drags the map until the chapter is in the middle of the screen, or the map ends.
    void ScrollTo(int turnId);
    void TapChapter(int turnId);
    /// Ends with that chapter's level selection open.
    void OpenChapter(int turnId);
    /// Ends when the table is up.
    void StartLevel(int turnId, int handId);
    /// The same for whatever level that button of the open dialog leads to.
    void StartLevelAt(std::string_view button);
    /// From the level's closing dialog.
    void ReturnToMap();
    /// Out of hearts, it leaves the game alone until it has one.
    void WaitForHeart();

private:
    /// Dismisses the topmost dialog if that is ready for it.
    void Dismiss();

    Harness& m_game;
};
