#pragma once

#include "platform/image.h"

#include <algorithm>
#include <cstdint>

/// An `Image` has its colour multiplied by its alpha; files and the window system have it straight.
namespace platform {

/// Gives each colour value of a translucent pixel to `convert`, with the pixel's alpha. A clear pixel turns black.
template <typename Convert>
void ConvertTranslucent(Image& image, Convert convert) {
    constexpr int kAlpha = 3;
    for (std::size_t i = 0; i < image.pixels.size(); i += Image::kChannels) {
        std::uint8_t* pixel = &image.pixels[i];
        if (pixel[kAlpha] == 0)
            std::fill_n(pixel, kAlpha, 0);
        else if (pixel[kAlpha] != 255)
            for (int channel = 0; channel < kAlpha; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(convert(pixel[channel], pixel[kAlpha]));
    }
}

inline void Premultiply(Image& image) {
    ConvertTranslucent(image, [](int value, int alpha) { return (value * alpha + 127) / 255; });
}

inline Image Unpremultiplied(Image image) {
    ConvertTranslucent(image, [](int value, int alpha) { return std::min(255, (value * 255 + alpha / 2) / alpha); });
    return image;
}

}  // namespace platform
