/*
 * Turns text such as "1280x720" into a size, or throws when it has another form or a side outside
 * 64 to 8192.
 */
#include "platform/screen.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

namespace platform {

PixelSize PixelSize::Parse(std::string_view text) {
    constexpr int kShortestSide = 64;
    constexpr int kLongestSide = 8192;
    const auto isSide = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
    PixelSize size;
    char cross = 0;
    std::istringstream stream{std::string(text)};
    stream >> size.width >> cross >> size.height;
    // The number 720 must run to the end of the text: "1280x720p" leaves a letter unread and
    // fails.
    if (!stream || !stream.eof() || cross != 'x' || !isSide(size.width) || !isSide(size.height))
        throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 1280x720", text));
    return size;
}

}  // namespace platform
