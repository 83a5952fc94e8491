#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// A picture in memory: rows from the top down, four bytes a pixel (red, green, blue, alpha), alpha premultiplied.
struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// A wholly transparent picture.
    static Image Blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
    }

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
    }
};

/// Turns the bytes of a PNG or JPEG file into pixels. May be called from any thread.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    virtual std::optional<Image> Decode(std::string_view bytes) const = 0;
};

}  // namespace platform
