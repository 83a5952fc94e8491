#pragma once

#include <vector>

class Harness;
struct GolemInfo;

struct Level {
    int turnId = 1;
    int handId = 1;

    bool operator==(const Level&) const = default;
};

/// In the order in which they are played.
std::vector<Level> AllLevels();

/// Opens a level at once, from wherever the game is, without taking a heart. The profile is brought as far as that
/// needs: the first-run dialog counts as done and, for any other level, the very first one as won.
void LoadLevel(Harness& game, int turnId, int handId);

/// `LoadLevel`, and then time until the player is wanted: the cards can be played, or a dialog is open. Throws
/// `HarnessError` when neither happens.
void EnterLevel(Harness& game, int turnId, int handId);

/// The same for a golem: makes that the running competition, with fresh levels and a day to go, and enters its fight.
void EnterBossFight(Harness& game, GolemInfo competition);

constexpr int kTypicalStarsPerLevel = 2;
/// The stars with which most players start a turn.
int TypicalStarTotal(int turnId);
/// The player level at which most players start a turn. It follows from the settings, so the game must be running.
int TypicalPlayerLevel(int turnId);
