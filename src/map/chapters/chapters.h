#pragma once

#include "engine/prelude.h"

#include <vector>

class TurnIcon;

/// The chapter icons along the road, laid out by the template "map/map_levels".
class Chapters {
public:
    /// Lays them out under the node that scrolls, the map's left end on the screen's left edge.
    explicit Chapters(Ref<Node> backContainer);

    /// The icons' parent.
    Ref<Node> LevelsObject() const { return m_levelsObject; }
    /// In turn order.
    const std::vector<Ref<TurnIcon>>& Icons() const { return m_turnIcons; }
    /// None, after an assertion, when the map has no such turn.
    Ref<TurnIcon> GetTurnIcon(int turnId) const;
    Ref<TurnIcon> LastAvailableIcon() const;

    /// In the world.
    Vec2 PositionOf(int turnId) const;
    Vec2 GetPositionLastTurn() const;

    void SetClickable(bool clickable);

    void UnlockLastTurn();
    /// Opens the last available turn's star lock if the collected stars alone are enough.
    void CheckNeedUnlockLevel();

private:
    void AddMapLevels(Ref<Node> backContainer);
    void CheckNextTurnLockByStar();

    Ref<Node> m_levelsObject;
    std::vector<Ref<TurnIcon>> m_turnIcons;
};
