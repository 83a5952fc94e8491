#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

class GameBoard;

/// Where the arrows stand that point at an "indicated_obj" of a tutorial or a phrase, in the world. A name that means
/// nothing, or whose object is not on the table, gives none.
///
/// The places lie beside their objects, on the side that the script's angles expect.
std::vector<Vec2> GetIndicatedObjPosForTutor(const GameBoard& board, std::string_view name);
