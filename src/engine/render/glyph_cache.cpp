/*
 * Rasterises a glyph on first use, copies it into a texture page and remembers where it lies.
 * Glyphs fill a row from left to right, rows follow one another down the page, and only the last
 * page takes new ones. While drawing goes on, the page count may pass the limit: quads already
 * recorded refer to those pages, so emptying waits for `BeginFrame`.
 */
#include "engine/render/glyph_cache.h"

#include "platform/screen.h"
#include "platform/typesetter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMaxPages = 3;
constexpr int kMargin = 1;  // transparent, so that smoothing never reaches a neighbour
constexpr float kSmallestSize = 12;
constexpr float kLargestSize = 256;
constexpr float kSizeStep = 1.2f;
constexpr float kOutlineStepsPerPixel = 2;

}  // namespace

void GlyphCache::BeginFrame() {
    if (m_pages.size() > kMaxPages) {
        Clear();
    }
}

int GlyphCache::PixelSizeFor(float size) const {
    const float wanted = std::min(size * m_device.screen.PixelsPerUnit(), kLargestSize);
    float pixels = kSmallestSize;
    // Climbs in steps and rounds up: a wanted 13 goes from 12 to 14.4 and gives 15. With `wanted`
    // capped, the largest result is 267.
    while (pixels < wanted) {
        pixels *= kSizeStep;
    }
    return static_cast<int>(std::ceil(pixels));
}

const GlyphCache::Glyph& GlyphCache::Get(std::string_view font, int pixelSize, char32_t character, float outline) {
    // The outline is keyed in half pixels, so nearly equal widths share one glyph: 0.05 em at 30
    // pixels is 3 steps, or 1.5 pixels.
    const float outlineSteps = std::round(outline * static_cast<float>(pixelSize) * kOutlineStepsPerPixel);
    const auto [entry, isNew] = m_glyphs.try_emplace({character, pixelSize, static_cast<int>(outlineSteps), font});
    if (isNew) {
        entry->second = Rasterise(font, pixelSize, character, outlineSteps / kOutlineStepsPerPixel);
    }
    // Map entries don't move when others are added, so the reference holds until the cache is
    // cleared.
    return entry->second;
}

GlyphCache::Glyph GlyphCache::Rasterise(std::string_view font, int pixelSize, char32_t character, float outlinePixels) {
    const platform::GlyphBitmap bitmap = m_device.typesetter.Rasterise(font, pixelSize, character, outlinePixels);
    if (bitmap.coverage.empty()) {
        return {};
    }
    platform::Image image = platform::Image::Blank(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::fill_n(image.At(x + kMargin, y + kMargin), platform::Image::kChannels,
                        bitmap.coverage[y * bitmap.width + x]);
        }
    }
    MakeRoom(image.width, image.height);
    m_device.screen.UpdateTexture(m_pages.back(), m_x, m_y, image);

    const auto pair = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const Vec2 size = pair(image.width, image.height);
    // The margin is part of the quad, so the area grows by it on each side and the glyph itself
    // keeps its size and place.
    const Vec2 bottomLeft = pair(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
    const Vec2 place = pair(m_x, m_y);
    const auto em = static_cast<float>(pixelSize);
    m_x += image.width;
    return {m_pages.back(), {bottomLeft / em, (bottomLeft + size) / em}, place / kPageSize, (place + size) / kPageSize};
}

void GlyphCache::MakeRoom(int width, int height) {
    if (m_x + width > kPageSize) {
        m_y += m_rowHeight;
        m_x = m_rowHeight = 0;
    }
    // Tested after the row change, since it may be the new row that no longer fits on the page.
    if (m_pages.empty() || m_y + height > kPageSize) {
        m_pages.push_back(m_device.screen.CreateTexture(platform::Image::Blank(kPageSize, kPageSize)));
        m_x = m_y = m_rowHeight = 0;
    }
    m_rowHeight = std::max(m_rowHeight, height);
}

void GlyphCache::Clear() {
    for (const platform::TextureId page : m_pages) {
        m_device.screen.DestroyTexture(page);
    }
    m_pages.clear();
    m_glyphs.clear();
}

std::size_t GlyphCache::BytesInUse() const {
    return m_pages.size() * kPageSize * kPageSize * platform::Image::kChannels;
}

}  // namespace engine
