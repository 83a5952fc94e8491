#pragma once

#include "core/assertion.h"

/// The assertions that a sound game on sound assets can raise. Every other one is a fault, and fails any test.
enum class ExpectedAssertion {
    AllHandsPassed,       // asked for the first unpassed hand of a finished turn
    AllSoundSourcesBusy,  // more sounds at once than the pool holds
    NoCardToFit,          // a true card was due while nothing on the table lay uncovered
    WaitDialogGone,       // a purchase ended after the wait dialog had timed out
};
