#pragma once

#include "support/table_test.h"
#include "table/companions/companions.h"

#include <string>
#include <vector>

/// The base of tests of the companions and the wild cards.
class CompanionTest : public TableTest {
protected:
    /// Five face-up cards that don't fit a 7, each on four closed ones. All the 6s and 8s are among those.
    static Layout FivePiles();

    /// Deals, and makes the open card a 7.
    void DealOnSeven(const Layout& layout, const ProfileBuilder& profile);
    /// The script of the open tutorial, which it then closes; "" when none is open.
    std::string TakeTutorial();

    Companions& companions() { return board().companions(); }
    void TapCompanion(NameAb name);
    /// Taps the button, lets the archer shoot the first uncovered card, and waits until the table is at rest.
    void Use(NameAb name);
    void WaitForAim();
    void WaitForRest();

    std::vector<std::string> TableNames();
    std::vector<std::string> RowNames();
    /// The strip of that slot's card which the next card leaves in sight.
    Vec2 RowSlot(int slot);
    /// Every card on the table shows its own face, or its back while it is closed.
    void ExpectTruePictures();
};
