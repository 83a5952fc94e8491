#pragma once

#include "platform/image.h"

#include <filesystem>

/// Pixel work for the baker. Bitmaps are premultiplied in memory and straight in their files.
namespace bake {

using platform::Image;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Image ReadPng(const std::filesystem::path& file);
void WritePng(const Image& image, const std::filesystem::path& file);
void WriteJpeg(const Image& image, const std::filesystem::path& file);

bool IsOpaque(const Image& image);

/// Averages each square of four pixels.
Image Halve(const Image& image);

/// The part that is not transparent, with a clear border where there is room, so that a turned sprite has a soft edge.
Rect InkedArea(const Image& image);

/// Copies `area` of `source` to (x, y) and repeats its outermost pixels for `border` more, so that filtering at a
/// sprite's edge never picks up its neighbour.
void CopyExtruded(const Image& source, Rect area, Image& target, int x, int y, int border);

}  // namespace bake
