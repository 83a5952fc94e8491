#pragma once

#include <string_view>

namespace platform {

/// Whether the game may hand `address` to the system: only web and app-store addresses, without blanks or controls.
bool IsOpenableLink(std::string_view address);

}  // namespace platform
