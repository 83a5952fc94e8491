/*
 * Pictures the map in steps of six turns, from the last turn down: a last turn of 20 would give
 * 20, 14, 8 and 2, each shown by a fresh launch of a veteran at that turn.
 */
#include "core/globals.h"
#include "studio.h"
#include "subjects.h"

#include <fmt/core.h>

namespace {

/// About as many as a screen holds.
constexpr int kTurnsPerPicture = 6;

}  // namespace

Subjects MapSubjects() {
    Subjects subjects;
    for (int turnId = GlobalState().gLastTurnOnUpdate; turnId > 0; turnId -= kTurnsPerPicture) {
        subjects.push_back({fmt::format("map/{:03}", turnId), [turnId](Studio& studio) {
                                studio.Launch(Studio::Veteran(turnId).Result(turnId, 1, 3));
                                studio.Shoot();
                            }});
    }
    return subjects;
}
