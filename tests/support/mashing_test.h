#pragma once

#include "support/companion_test.h"

#include <cstdint>

/// The base of tests with a player who presses companions, wild cards, deck and table in any order, many times a
/// second. The seed decides every press.
class MashingTest : public CompanionTest {
protected:
    explicit MashingTest(int seed) : m_dice(static_cast<std::uint64_t>(seed)) {}

    static void CloseDialogs();
    /// Closes whatever dialog has come up, presses somewhere, and waits a moment.
    void PressOnce();
    /// Waits for a companion's ability to end, and for what it sent flying.
    void LetTableRest();
    /// Runs after each press, release and wait.
    virtual void CheckStep() {}

    Random m_dice;
    NameAb m_acting = NameAb::VIZARD;  // whose press was taken last

private:
    Vec2 CompanionToPress();
    Vec2 PlaceToPress();

    NameAb m_pressed = NameAb::VIZARD;
};
