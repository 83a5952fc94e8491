#pragma once

#include "engine/prelude.h"

#include <functional>
#include <vector>

class MapBoard;

/// The stars in the air after a level. A level icon hands over a fresh copy of its star, still clear and at scale 0.
class StarFlights {
public:
    explicit StarFlights(MapBoard& board) : m_board(board) {}

    bool AnyInFlight() const;

    /// When the last one has landed, a level-up shows, and the selection of a finished chapter closes.
    void StartFlyStarToHud(Ref<Node> star);
    /// To a lock in the dialog that the star came from, with which it moves and goes. Nothing without a target.
    void StartFlyStarInDialog(Ref<Node> star, Ref<Node> dialog, Ref<Node> target, std::function<void()> onLanded);

private:
    void Fly(Ref<Node> star, Ref<Node> parent, Vec2 target, std::function<void()> onLanded);
    void OnLandedOnHud();

    MapBoard& m_board;
    std::vector<Ref<Node>> m_flyingStarsObjList;
};
