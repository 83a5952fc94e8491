#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

class GameBoard;

/// The things on the table that a phrase can name. A name that means nothing gives none.

/// By a phrase's "blink_obj".
std::vector<Ref<Node>> BlinkObjectsNamed(const GameBoard& board, std::string_view name);
/// By a phrase's "over_fade_obj".
std::vector<Ref<Node>> LiftedObjectsNamed(const GameBoard& board, std::string_view name);
