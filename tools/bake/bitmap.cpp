/*
 * Loads, saves and reshapes RGBA bitmaps. ReadPng premultiplies the colours on the way in and
 * WritePng divides them out again on a copy, so the steps between them work on premultiplied
 * pixels. A failed read or write throws with the file's path in the message.
 */
#include "bitmap.h"

#include "platform/premultiplied.h"

#include <fmt/core.h>
#include <png.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kAlpha = 3;
constexpr int kJpegQuality = 95;  // above 90, the colour is stored at full resolution too
constexpr int kClearBorder = 2;

}  // namespace

Image ReadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
    png.format = PNG_FORMAT_RGBA;
    Image image = Image::Blank(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
    platform::Premultiply(image);
    return image;
}

void WritePng(const Image& image, const std::filesystem::path& file) {
    const Image straight = platform::Unpremultiplied(image);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, file.c_str(), 0, straight.pixels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
}

void WriteJpeg(const Image& image, const std::filesystem::path& file) {
    // The pixels go out as they lie in memory and JPEG keeps no alpha, so the image has to be
    // opaque: only then are premultiplied and straight colours the same.
    if (!stbi_write_jpg(file.c_str(), image.width, image.height, Image::kChannels, image.pixels.data(), kJpegQuality))
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

bool IsOpaque(const Image& image) {
    for (std::size_t i = kAlpha; i < image.pixels.size(); i += Image::kChannels)
        if (image.pixels[i] != 255)
            return false;
    return true;
}

// As the colours are premultiplied, a transparent pixel adds none to the average. An odd last
// column or row is dropped: a width of 5 gives 2.
Image Halve(const Image& image) {
    Image half = Image::Blank(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* upper = image.At(2 * x, 2 * y);
            const std::uint8_t* lower = image.At(2 * x, 2 * y + 1);
            std::uint8_t* pixel = half.At(x, y);
            // The 2 rounds to nearest: 1, 2, 2 and 2 add up to 7, which gives 2 and not 1.
            for (int left = 0, right = Image::kChannels; left < Image::kChannels; ++left, ++right)
                pixel[left] =
                    static_cast<std::uint8_t>((upper[left] + upper[right] + lower[left] + lower[right] + 2) / 4);
        }
    return half;
}

Rect InkedArea(const Image& image) {
    int left = image.width;
    int top = image.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.At(x, y)[kAlpha] != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    // Nothing is inked. CopyExtruded needs at least one pixel to clamp to, so the area is never
    // empty.
    if (right == 0)
        return {0, 0, 1, 1};
    // Right and bottom lie one past the ink. Ink in columns 5 to 9 of 12 gives 5 and 10, widened
    // to 3 and 12, so the width is 9.
    left = std::max(0, left - kClearBorder);
    top = std::max(0, top - kClearBorder);
    right = std::min(image.width, right + kClearBorder);
    bottom = std::min(image.height, bottom + kClearBorder);
    return {left, top, right - left, bottom - top};
}

void CopyExtruded(const Image& source, Rect area, Image& target, int x, int y, int border) {
    for (int row = -border; row < area.height + border; ++row)
        for (int column = -border; column < area.width + border; ++column) {
            // With a width of 3 and a border of 2, columns -2 to 4 read 0, 0, 0, 1, 2, 2, 2. The
            // target needs room for the border on every side.
            const int sourceX = area.x + std::clamp(column, 0, area.width - 1);
            const int sourceY = area.y + std::clamp(row, 0, area.height - 1);
            std::memcpy(target.At(x + column, y + row), source.At(sourceX, sourceY), Image::kChannels);
        }
}

}  // namespace bake
