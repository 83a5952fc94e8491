#pragma once

#include "engine/prelude.h"
#include "table/cards/card_types.h"
#include "table/obstacles/card_locker_type.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

/// The tutorials that introduce the obstacles, and where their arrows stand. An arrow keeps a fixed distance and angle,
/// so the introducing level must be laid out to suit it. None of this needs a scene, so the level generator uses it
/// too.

/// The script of that turn's first hand, or "".
std::string_view ObstacleLessonOf(int turnId);

/// Where the arrow of one "indicated_obj" stands among the obstacles, or the special cards, of a kind.
struct ObstaclePlace {
    enum class Anchor {
        kMiddle,
        kMiddleHeight,  // the offset's x counts from the middle of the screen
        kFirst,
        kLast,
        kFifthFromEnd,
    };

    std::variant<CardLockerType, CardTypes> kind;
    Vec2 offset;
    Anchor anchor = Anchor::kMiddle;
    std::optional<int> leastHealth{};  // weaker obstacles don't count

    bool IsHealthyEnough(int health) const { return !leastHealth || health >= *leastHealth; }
    /// Given where they all are, in the table's order, and their middle. None when they are too few.
    std::optional<Vec2> Among(const std::vector<Vec2>& positions, Vec2 middle) const;
};

/// Null for a name that is no obstacle's or special card's.
const ObstaclePlace* FindObstaclePlace(std::string_view indicatedObj);
