/*
 * Checks that a table suits the tutorial of its level, if there is one: the piece that the opening
 * card is fitted to must lie uncovered, and the arrows are then checked with that piece given.
 */
#include "rules/showcases.h"

#include "engine/prelude.h"
#include "rules/lesson_arrows.h"
#include "table/tutorials/obstacle_lessons.h"

#include <algorithm>

namespace levelgen {

namespace {

/// The opening card of that turn is made to fit the piece with that number among its kind, counted from 1.
struct Need {
    int turnId = 0;
    std::string_view image;
    int number = 1;
};

constexpr Need kNeeds[] = {
    {11, "random_card_swamp"},
    {31, "random_card_fire"},
    {71, "random_card_moss"},
    {86, "sword_blooming_flower_spines", 3},
};

// Counts in creation order. If the piece with that number is covered, no later one stands in for
// it, as the count has passed, and the result is 0.
Set Fitted(const Need& need, const Table& table) {
    int number = 0;
    for (const int piece : Members(table.Named(need.image))) {
        if (++number == need.number && table[piece].over == 0) {
            return Only(piece);
        }
    }
    return 0;
}

}  // namespace

bool IsShowcase(Level level) {
    return level.handId == 1 && !ObstacleLessonOf(level.turnId).empty();
}

std::string FindShowcaseFault(const Table& table, Level level) {
    if (!IsShowcase(level)) {
        return "";
    }
    // Stays 0 on a turn without a row in kNeeds.
    Set fitted = 0;
    if (const auto* need = std::ranges::find(kNeeds, level.turnId, &Need::turnId); need != std::end(kNeeds)) {
        fitted = Fitted(*need, table);
        if (!fitted) {
            return Format("the tutorial needs {0} number {1} uncovered", need->image, need->number);
        }
    }
    return FindArrowFault(table, level.turnId, fitted);
}

}  // namespace levelgen
