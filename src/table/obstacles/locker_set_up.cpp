/*
 * Fits the obstacles to the level before play begins. PrepareLockers hands the board to the
 * mechanics that set healths and colours. GenerateScoop goes through the rows whose turns hold,
 * works out from the targets how many tools are needed, keeps that many at random and destroys the
 * rest. Tools with m_forceLocker are kept outside the draw but count towards the need.
 * BringLockersOn comes last and starts the showing.
 */
#include "table/obstacles/locker_set_up.h"

#include "core/common/lots.h"
#include "core/globals.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/locker_shows.h"
#include "table/obstacles/mechanics/clouds.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/mechanics/energy_balls.h"
#include "table/obstacles/mechanics/geyser.h"
#include "table/obstacles/mechanics/portals.h"
#include "table/obstacles/mechanics/runes.h"
#include "table/obstacles/mechanics/sea_horses.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>
#include <set>

namespace {

using enum CardLockerType;

/// How many tools a level needs.
enum class Need { One, OneForEachTarget, OneForEachColumn, OneForEachHealth };

struct ToolSetUp {
    Turns turns;
    CardLockerType tool = DEFAULT;
    CardLockerType target = DEFAULT;
    Need need = Need::One;
};

constexpr ToolSetUp kToolSetUps[] = {
    {kWaterTurns, SCOOP, WATER, Need::One},
    {kLavaTurns, LAVA_SCOOP, LAVA, Need::OneForEachColumn},
    {kSaltTurns, SALT_SCOOP, SALT, Need::OneForEachColumn},
    {kFrozenTurns, ICE_AXE, FROZEN, Need::OneForEachColumn},
    {{66, 70}, BEE, FLOWER, Need::OneForEachTarget},
    {{91, 95}, SNAIL, LIZZARD, Need::OneForEachHealth},
    {{96, 100}, CRYSTAL_HAMMER, CRYSTAL, Need::One},
    {{106, 110}, FISH, CORAL, Need::OneForEachHealth},
};

// A set, so targets that share a column count once: obstacles in columns 1, 1 and 3 give two
// columns.
std::set<int> ColumnsOf(const GameBoard& board, const Lockers& lockers) {
    std::set<int> columns;
    for (const Ref<CardLocker> locker : lockers) {
        columns.insert(board.columns().IndexOf(locker->node()));
    }
    return columns;
}

// Three targets with healths 1, 2 and 2 in columns 0, 0 and 4 need 3 tools by target, 2 by column
// and 5 by health. `One` gives 1 even when there are no targets, where the other needs give 0.
int NeededCount(const GameBoard& board, Need need, const Lockers& targets) {
    switch (need) {
    case Need::OneForEachTarget:
        return static_cast<int>(targets.size());
    case Need::OneForEachColumn:
        return static_cast<int>(ColumnsOf(board, targets).size());
    case Need::OneForEachHealth:
        return TotalHealth(targets);
    default:
        return 1;
    }
}

// Filters a copy, so the board's own list stays whole. Asking for BEE also brings BEE_HIDE, since
// both count as bees for the same job.
Lockers ToolsOf(const GameBoard& board, CardLockerType type) {
    Lockers tools = board.obstacles().All();
    std::erase_if(tools, [type](Ref<CardLocker> locker) {
        return locker->Type() != type && !(type == BEE && locker->Type() == BEE_HIDE);
    });
    return tools;
}

/// The other axes may lie under the ice, so one must be within reach from the start.
void ForceFirstFreeAxe(const GameBoard& board, const Lockers& axes, const Lockers& frozen) {
    const std::set<int> frozenColumns = ColumnsOf(board, frozen);
    const auto axe = std::ranges::find_if(
        axes, [&](Ref<CardLocker> each) { return !frozenColumns.contains(board.columns().IndexOf(each->node())); });
    // With no axe outside the frozen columns nothing is forced, and the draw decides among all of
    // them.
    if (axe != axes.end()) {
        (*axe)->m_forceLocker = true;
    }
}

void InitScoopLockers(GameBoard& board, const ToolSetUp& setUp) {
    Lockers spare = ToolsOf(board, setUp.tool);
    const Lockers targets = board.obstacles().GetLockersByType(setUp.target);
    // Must come before the forced tools are set aside below; otherwise the draw could throw away
    // the only axe that can be reached at the start.
    if (setUp.tool == ICE_AXE) {
        ForceFirstFreeAxe(board, spare, targets);
    }
    int needed = NeededCount(board, setUp.need, targets);
    // Forced tools leave `spare` and lower the need by as many. With 5 tools, 3 needed and 1
    // forced, 4 stay in the draw, 2 of them are kept and the other 2 are destroyed.
    needed -= static_cast<int>(std::erase_if(spare, [](Ref<CardLocker> tool) { return tool->m_forceLocker; }));
    TakeRandom(spare, needed, Globals.gRand);

    for (const Ref<CardLocker> tool : spare) {
        // The tool leaves the table's obstacles while its node still exists; only then is the node
        // destroyed, so that nothing on the table is left holding it.
        board.obstacles().TakeOffTable(tool);
        tool->node()->DestroyNow();
    }
    // A spare tool may have been all that lay on a card.
    board.cards().OpenUpperCards({.needSkipOnFly = true, .needSkipLockTimeCard = true});
}

}  // namespace

void PrepareLockers(GameBoard& board) {
    SetGeyserHealthOnStart(board);
    SetHealsForClouds(board);
    SetHealsForBallEnergy(board);
    SetColorCardPortal(board);
    SetColorRune(board);
}

void GenerateScoop(GameBoard& board) {
    for (const ToolSetUp& setUp : kToolSetUps) {
        // There is no break, so every row whose turns hold is set up, and a level that fits none
        // keeps its tools as they lie.
        if (setUp.turns.Hold(board)) {
            InitScoopLockers(board, setUp);
        }
    }
}

void BringLockersOn(GameBoard& board) {
    LeaveRandomHive(board);
    // Goes last because ShowLockers walks the obstacles that are on the table at that moment.
    board.obstacles().shows().ShowLockers();
}
