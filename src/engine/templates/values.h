#pragma once

#include "engine/math.h"

#include <optional>
#include <string_view>

/// Values as templates spell them.
namespace engine {

/// "x y", or one number for both.
std::optional<Vec2> ParseVec2(std::string_view text);
/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);
/// "0" or "1".
std::optional<bool> ParseSwitch(std::string_view text);

}  // namespace engine
