#pragma once

#include "engine/prelude.h"
#include "table/cards/card_info.h"
#include "table/cards/card_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Layout files, and what the image names in them mean. None of this needs a scene, so tools can use it too.
///
/// A layout is a root element with one child for each card or obstacle:
///
///     <card image="random_card" center_pos="720 400" angle="-12" render_queue="2"/>
///
/// Its positions count from the top left of a table of 1440 x 1080, with y down.

inline constexpr Vec2 kLayoutCenter{720, 540};
/// The card template's picture and collider.
inline constexpr Vec2 kCardSize{140, 200};
/// In table coordinates (origin at the centre, y up): where cards stay clear of the bars and buttons on any screen.
inline constexpr engine::Rect kTableArea{{-660, -275}, {660, 410}};

std::string LayoutPath(int turnId, int handId);

/// The slots in file order, in table coordinates. None, after an assertion that says why, when the layout is missing,
/// malformed or empty.
std::optional<std::vector<CardInfo>> ReadLayout(std::string_view path);
std::optional<std::vector<CardInfo>> ReadLayout(const XmlElement& root);

/// From the bottom of the table up: by render queue, and in file order within one.
std::vector<CardInfo> InCreationOrder(std::vector<CardInfo> slots);

/// A card's collider at that place. A card covers an earlier one when their boxes touch.
engine::Box CardBox(Vec2 centerPos, float angle);

/// The card that an image name asks for.
struct CardFace {
    std::string name;  // empty: the next of the shared deck
    bool opened = false;
};
CardFace CardFaceOf(std::string_view imageStr);
CardTypes GetCardTypeByName(std::string_view name);
/// Whether the image name is an obstacle's.
bool IsLocker(std::string_view name);
