#pragma once

#include "support/companion_test.h"

#include <functional>
#include <string_view>

class TutorialDialog;

/// The base of tests of the stories and the tutorials.
class StoryTest : public CompanionTest {
protected:
    /// Waits until that story or tutorial is the topmost script.
    void WaitForScript(std::string_view name);
    /// Also follows it to its end. Each step of a tutorial must have all its arrows on the screen, and a note that
    /// hides neither them nor what it asks the player to press.
    void Read(
        std::string_view name, const std::function<void()>& onPage = [] {});

    /// The topmost script, which must be a tutorial.
    static TutorialDialog& tutorial();
    /// What the open tutorial's paper covers.
    static engine::Rect NoteBounds();

    /// The table takes presses again: a tap on the deck draws a card.
    void ExpectPlayable();
};
