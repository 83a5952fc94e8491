/*
 * Tells whether a level lies on a stretch of turns, and gives the mechanics their shared steps for
 * taking a tool off the table, flying it and drawing it on top.
 */
#include "table/obstacles/mechanics/common.h"

#include "table/game_board.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>

namespace {

constexpr float kToolSpeed = 1200;
constexpr float kShortestFlight = 0.3f;

}  // namespace

bool Turns::Hold(const GameBoard& board) const {
    const LevelId& level = board.level();
    return !level.m_isBossFight && level.m_turnId >= first && level.m_turnId <= last;
}

void SetOff(Ref<CardLocker> tool) {
    Obstacles& obstacles = tool->Board().obstacles();
    obstacles.AttachScoopToCardLayer(tool);
    obstacles.TakeOffTable(tool);
    tool->DisableBoxCollider();
}

Tween FlyTo(Ref<CardLocker> locker, Vec2 to, float seconds) {
    return Tween::Move(locker->node(), to, seconds).While(locker->Board().attempt());
}

float FlightTime(Ref<CardLocker> tool, Vec2 to) {
    // At 1200 units a second, 600 units take 0.5 s; anything nearer than 360 units takes the 0.3 s
    // minimum.
    return std::max(kShortestFlight, engine::Distance(tool->Position(), to) / kToolSpeed);
}

void RaiseAboveTable(Ref<CardLocker> locker, int orders) {
    locker->SetRenderOrder(locker->Board().obstacles().GetMaxOrderIdOnField() + orders);
}
