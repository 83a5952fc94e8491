/*
 * Accepts an address only if it has a listed scheme with something after it and no blank or
 * control byte.
 */
#include "platform/links.h"

#include <algorithm>
#include <array>

namespace platform {

bool IsOpenableLink(std::string_view address) {
    constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "market://", "amzn://"};
    const auto begins = [&](std::string_view scheme) { return address.starts_with(scheme) && address != scheme; };
    // Taken as unsigned, since bytes above 0x7F could otherwise be negative and count as controls.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
    return std::ranges::any_of(kSchemes, begins) && std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace platform
