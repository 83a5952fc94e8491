#pragma once

#include "engine/prelude.h"

#include <cstdint>
#include <string>

class Harness;
class ProfileWatch;

/// A player who does anything at any moment: taps, double taps and drags, on buttons, cards and bare ground, between
/// focus losses, jumps of the clock, stutters and relaunches. The seed decides all of it.
///
/// Some of its moves are sensible ones, or it would seldom see the end of a level. When nothing has led on for a while,
/// it tries in earnest, and no longer by quitting or leaving the level. If that is in vain too, the game is stuck.
class Monkey {
public:
    static constexpr double kStuckSeconds = 120;

    Monkey(Harness& game, ProfileWatch& watch, std::uint64_t seed);

    /// Does one thing, and lets a moment pass. Throws `ProfileBreach` when the watch finds a breach.
    void Step();
    /// Nothing has led on for a while, and it is finding out whether anything will.
    bool IsInEarnest() const;
    /// No input has led on for `kStuckSeconds` of game time.
    bool IsStuck() const { return SecondsWithoutProgress() > kStuckSeconds; }

private:
    // What it may do
    void TapTarget();
    void TapAnywhere();
    void DoubleTap();
    void Drag();
    void PlaySensibly();
    void Idle();
    void Stutter();
    void Look();
    void LoseFocus();
    void JumpClock();
    void Relaunch();
    void CutPower();
    void ChangeServices();

    void ActAtRandom();
    void HeadForNewGround();
    void TryInEarnest();
    void SetOffFromMap();
    void LeaveServiceScreen();

    Vec2 AnyPoint();
    /// Somewhere on a button, a card or anything else that takes taps, whether or not it heeds them now.
    Vec2 AnyTarget();
    double AnyAbsence();
    void Tap(Vec2 point);
    void Pause();

    void NoteProgress();
    double SecondsWithoutProgress() const;

    Harness& m_game;
    ProfileWatch& m_watch;
    Random m_dice;
    int m_sense;  // the weight of sensible moves, which differs from monkey to monkey
    std::string m_progress;
    double m_progressTime = 0;
};
