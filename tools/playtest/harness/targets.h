#pragma once

#include "engine/engine.h"

#include <optional>
#include <string_view>

/// Finding things on the screen the way a player's eye and finger do. Points are in world units.

bool IsOnScreen(engine::Vec2 point);

/// The middle of its collider, or else of its rectangle.
engine::Vec2 MiddleOf(engine::Ref<engine::Node> node);

/// Where a tap would reach the node, or a button within it, as near its middle as may be.
std::optional<engine::Vec2> ReachablePoint(const engine::Engine& game, engine::Ref<engine::Node> node);

/// See `Harness::Find`.
engine::Ref<engine::Node> FindTarget(const engine::Engine& game, std::string_view name);
