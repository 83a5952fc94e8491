#pragma once

#include <string_view>

namespace platform {

/// Reports on standard error something that went wrong with the device while the game plays on.
void Warn(std::string_view message);

}  // namespace platform
