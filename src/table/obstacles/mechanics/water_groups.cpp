/*
 * Finds the cards held by water, lava, salt or ice, sorts them into one group per column, and
 * sends a tool to break a group. `BuildWaterColumns` fills the list, and `MoveScoopToWaterGroup`
 * picks a group, claims it, flies the tool there and leaves the breaking to `Pour`. Claiming
 * freezes the list, so a later build can't bring back a group that a tool is already on its way
 * to. When the tool is done, the obstacles are checked again for any that have come free.
 */
#include "table/obstacles/mechanics/water_groups.h"

#include "core/common/fades.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/game_board.h"
#include "table/obstacles/locker_queries.h"
#include "table/obstacles/mechanics/common.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>
#include <utility>

namespace {

using enum CardLockerType;

/// `DEFAULT` outside the turns of these mechanics.
CardLockerType WaterKindOf(const GameBoard& board) {
    constexpr std::pair<Turns, CardLockerType> kKinds[] = {
        {kWaterTurns, WATER}, {kLavaTurns, LAVA}, {kSaltTurns, SALT}, {kFrozenTurns, FROZEN}};
    for (const auto& [turns, type] : kKinds) {
        if (turns.Hold(board)) {
            return type;
        }
    }
    return DEFAULT;
}

Column GroupIn(const Column& column, CardLockerType waterKind) {
    Column group;
    for (const Ref<CardLocker> locker : LockersIn(column, waterKind)) {
        group.push_back(locker->LockedCard()->node());
    }
    // An axe joins a group only where the column also has held cards, so a column with nothing but
    // an axe gives an empty group, which is then dropped.
    if (const Lockers axes = LockersIn(column, ICE_AXE); !group.empty() && !axes.empty()) {
        group.push_back(axes.back()->node());
    }
    return group;
}

// Held cards go into a group as their own nodes, so an obstacle found in it can only be the axe
// that `GroupIn` added.
bool IsColumnHasScoop(const Column& group) {
    return !LockersIn(group).empty();
}

}  // namespace

void WaterGroups::Reset() {
    m_waterColumns.clear();
    m_needBuildWaterColumns = true;
}

void WaterGroups::BuildWaterColumns() {
    const CardLockerType waterKind = WaterKindOf(m_board);
    // Until a group is claimed, each call builds the list anew from the current columns; after
    // that, the call changes nothing.
    if (waterKind == DEFAULT || !m_needBuildWaterColumns) {
        return;
    }
    m_waterColumns.clear();
    for (const Column& column : m_board.columns().All()) {
        if (Column group = GroupIn(column, waterKind); !group.empty()) {
            m_waterColumns.push_back(std::move(group));
        }
    }
    myassert(!m_waterColumns.empty(), "The level lacks the obstacle of its turn");
}

/// A group with an axe under it thaws first, since the others need that axe.
int WaterGroups::GetNeededWaterColumn() const {
    // On the water turns the largest group is taken, the first of equals: sizes 2, 5, 5 give index
    // 1. On other turns it is the first group with an axe, or a random one if none has any. The
    // list must not be empty.
    const auto needed = kWaterTurns.Hold(m_board) ? std::ranges::max_element(m_waterColumns, {}, &Column::size)
                                                  : std::ranges::find_if(m_waterColumns, IsColumnHasScoop);
    return needed != m_waterColumns.end() ? static_cast<int>(needed - m_waterColumns.begin())
                                          : Globals.gRand.Next(static_cast<int>(m_waterColumns.size()));
}

Vec2 WaterGroups::GetWaterGroupPos(int index) const {
    Column members = m_waterColumns[index];
    // A card's node may be gone by now, so the centre is taken over the members that are left.
    std::erase_if(members, [](Ref<Node> member) { return !member; });
    return CenterOf(members);
}

Lockers WaterGroups::ClaimGroup(int index) {
    m_needBuildWaterColumns = false;
    if (kWaterTurns.Hold(m_board)) {
        m_waterColumns.clear();
        // One ladle breaks all the water on the table, whichever group it flies to.
        return m_board.obstacles().GetLockersByType(WATER);
    }
    Lockers targets;
    for (const Ref<Node> member : m_waterColumns[index]) {
        // The axe's node holds no card, so it is passed over and isn't broken along with the ice.
        if (const Ref<Card> card = member ? member->Get<Card>() : Ref<Card>()) {
            targets.push_back(card->m_cardLocker);
        }
    }
    m_waterColumns.erase(m_waterColumns.begin() + index);
    return targets;
}

void WaterGroups::MoveScoopToWaterGroup(Ref<CardLocker> tool, std::optional<int> chosen) {
    Obstacles& obstacles = m_board.obstacles();
    // On the water turns the first ladle empties the list, so a second one ends up here and fades
    // out.
    if (m_waterColumns.empty()) {
        obstacles.Discard(tool);
        return;
    }
    const int index = chosen ? *chosen : GetNeededWaterColumn();
    // The point has to be read before `ClaimGroup`, which erases the group and moves those after
    // it down by one.
    const Vec2 point = GetWaterGroupPos(index);
    const Lockers targets = ClaimGroup(index);
    SetOff(tool);
    if (tool->Type() == SALT_SCOOP) {
        obstacles.HoldButtons();
    }

    const float delay = tool->Type() == ICE_AXE ? 0.3f : 0;
    const float flightTime = tool->Type() == LAVA_SCOOP ? 1 : FlightTime(tool, point);
    if (tool->Type() == LAVA_SCOOP) {
        tool->Play("fly");
    }
    // Covers the wait, the flight and the unlocking: a lava tool with an unlock animation of 2
    // seconds gives 0 + 1 + 2 = 3. `Pour` sets it back to 0.
    obstacles.m_timeFlyingStaminaFromAb = delay + flightTime + tool->GetUnlockAnimLength();
    FlyTo(tool, point, flightTime).Delay(delay).OnComplete([this, tool, targets] { Pour(tool, targets); });
}

void WaterGroups::Pour(Ref<CardLocker> tool, const Lockers& targets) const {
    for (const Ref<CardLocker> target : targets) {
        if (target) {
            target->MakeUnlockAction(tool->Type() == SCOOP ? 0.5f : 0);
        }
    }
    // The buttons held for a salt bucket are released here, so the hold lasts from its start to
    // the end of its animation. The check comes last, after the tool's node is destroyed.
    m_board.Later(tool->Play("unlock"), [&obstacles = m_board.obstacles(), tool] {
        if (tool->Type() == SALT_SCOOP) {
            obstacles.ReleaseButtons();
        }
        obstacles.m_timeFlyingStaminaFromAb = 0;
        tool->node()->Destroy();
        obstacles.CheckNeedBreakLock();
    });
}

std::string ShowWithPointer(Ref<CardLocker> scoop) {
    const Ref<Node> pointer = Instantiate("game/find_object", scoop->node());
    // As the first child, the pointer is drawn behind the tool's other children.
    pointer->SetAsFirstSibling();
    const float length = CommonFunctions::GetAnimLength(pointer->Get<Animator>(), "find_object");
    DestroyLater(pointer, length + 1);
    return "show";
}

Hit HitWater(Ref<CardLocker> water) {
    CommonFunctions::StopAllParticleSystems(water->node(), 1, false);
    return {};
}
