#include "rules/showcases.h"

#include "engine/prelude.h"

namespace levelgen {

namespace {

constexpr int kYoungLizardTurn = 93;

/// The tutorial of a turn needs the piece with that number among its kind, counted from 1.
struct Need {
    int turnId = 0;
    std::string_view image;
    int number = 1;
    bool uncovered = false;  // the opening card is made to fit it
};

constexpr Need kNeeds[] = {
    {11, "random_card_swamp", 1, true},
    {31, "random_card_fire", 1, true},
    {46, "random_card_waterfall", 5},
    {71, "random_card_moss", 1, true},
    {76, "random_card_ice", 5},
    {86, "sword_blooming_flower_spines", 3, true},
    {kYoungLizardTurn, "lizzard_small"},
    {101, "random_card_ice", 5},
    {158, "energy"},
};

bool IsMet(const Need& need, const Table& table) {
    int number = 0;
    for (const int piece : Members(table.Named(need.image))) {
        if (++number == need.number) {
            return !need.uncovered || table[piece].over == 0;
        }
    }
    return false;
}

}  // namespace

bool IsShowcase(Level level) {
    return level.handId == 1 &&
           (MechanicOf(level.turnId).firstTurn == level.turnId || level.turnId == kYoungLizardTurn);
}

std::string FindShowcaseFault(const Table& table, Level level) {
    for (const Need& need : kNeeds) {
        if (level == Level{need.turnId, 1} && !IsMet(need, table)) {
            return Format("the tutorial needs {0} number {1}{2}", need.image, need.number,
                          need.uncovered ? " uncovered" : "");
        }
    }
    return "";
}

}  // namespace levelgen
