#pragma once

#include "table/cards/columns.h"
#include "table/obstacles/card_locker.h"

#include <optional>
#include <string>
#include <vector>

/// Water, lava, salt and ice hold their cards in groups, one for each column. A ladle, a frost jug, a bucket or an ice
/// axe clears one whole group; on the water turns, one ladle clears them all.
///
/// A group lists the held cards of its column, and the ice axe that lies under them. The groups follow the columns
/// until the first tool sets off; from then on they only get fewer.
class WaterGroups {
public:
    explicit WaterGroups(GameBoard& board) : m_board(board) {}
    void Reset();

    void BuildWaterColumns();
    const std::vector<Column>& All() const { return m_waterColumns; }

    /// Sends the tool to the group with that index, or to one of its own choosing.
    void MoveScoopToWaterGroup(Ref<CardLocker> tool, std::optional<int> chosen = {});

private:
    int GetNeededWaterColumn() const;
    Vec2 GetWaterGroupPos(int index) const;
    /// Gives the obstacles that a tool sent there will break.
    Lockers ClaimGroup(int index);
    void Pour(Ref<CardLocker> tool, const Lockers& targets) const;

    GameBoard& m_board;
    std::vector<Column> m_waterColumns;
    bool m_needBuildWaterColumns = true;
};

/// The first hidden tool that a player meets is pointed out.
std::string ShowWithPointer(Ref<CardLocker> scoop);
Hit HitWater(Ref<CardLocker> water);
