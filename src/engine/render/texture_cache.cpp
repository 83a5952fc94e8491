/*
 * Keeps page textures on demand and decides when each may go. Texture loads what is missing and
 * stamps it with the current frame; Prefetch has worker threads decode ahead, and EndFrame uploads
 * what they finish. The dropping rules compare those stamps with the frame counter, which EndFrame
 * advances last. Textures are made, filled and destroyed on the caller's thread, while workers
 * only read and decode files.
 */
#include "engine/render/texture_cache.h"

#include "engine/render/sprite_catalog.h"
#include "platform/assets.h"
#include "platform/screen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using platform::Image;

// On a canvas 1080 units high, 1440 pixels give 1.33 and keep the plain files; 2160 give 2 and
// take the double ones.
constexpr float kDoubleDensityFrom = 1.4F;  // pixels a canvas unit
constexpr std::size_t kBudgetBytes = std::size_t{192} << 20;
constexpr std::size_t kDoubleDensityBudgetBytes = std::size_t{448} << 20;
constexpr long kSceneSettleFrames = 120;
constexpr long kRecentFrames = 30;
// Finished images that wait for their upload count too, which bounds the memory that decoded pages
// hold.
constexpr std::size_t kMostDecodings = 2;

void MakeGrey(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += Image::kChannels) {
        std::uint8_t* pixel = &image.pixels[i];
        // The weights add up to 256, so the shift by 8 scales back exactly: white stays 255, and
        // pure red becomes 76. The fill leaves alpha alone.
        const auto luma = static_cast<std::uint8_t>((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8);
        std::fill_n(pixel, 3, luma);
    }
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

TextureCache::TextureCache(const platform::Device& device, const SpriteCatalog& catalog)
    : m_device(device), m_catalog(catalog), m_entries(catalog.pages().size() * 2) {
    FollowDensity();
}

TextureCache::~TextureCache() {
    for (Entry& entry : m_entries)
        Drop(entry);
}

platform::TextureId TextureCache::Texture(int page, bool grey) {
    Entry& entry = EntryOf(page, grey);
    // A page that failed to decode is also marked loaded, so a missing file isn't read again at
    // every draw.
    if (!entry.loaded)
        Load(page, grey);
    entry.lastDrawn = m_frame;
    return entry.texture;
}

void TextureCache::Prefetch(int page) {
    if (m_frame == 0)
        return;
    Entry& entry = EntryOf(page, false);
    // Asking counts as drawing here; otherwise a page that waits for its first appearance would
    // soon look unused.
    entry.lastDrawn = m_frame;
    m_passing.insert(page);
    if (entry.loaded || m_decoding.contains(page) || m_decoding.size() >= kMostDecodings)
        return;
    // The file name is picked now, on the calling thread, so the worker never reads
    // `m_doubleDensity` while FollowDensity may change it.
    m_decoding[page] = std::async(std::launch::async, [this, file = FileOf(page)] { return Decode(file); });
}

Image TextureCache::Pixels(const SpriteData& sprite) const {
    // Uses the plain file at every density, because the sprite's lengths in canvas units are
    // pixels only there.
    const Image page = Decode(m_catalog.pages()[sprite.page].file);
    Image picture = Image::Blank(Round(sprite.width), Round(sprite.height));
    if (page.pixels.empty())
        return picture;
    const int left = Round(sprite.uv.x * static_cast<float>(page.width));
    const int top = Round(sprite.uv.y * static_cast<float>(page.height));
    // Copies just the trimmed part to its offset; the border that baking cut off stays blank.
    for (int row = 0; row < Round(sprite.trim.height); ++row)
        std::copy_n(page.At(left, top + row), Round(sprite.trim.width) * Image::kChannels,
                    picture.At(Round(sprite.trim.x), Round(sprite.trim.y) + row));
    return picture;
}

// The order matters: the upload comes first so that the budget counts it, and the counter moves
// last because the steps before it measure age from the frame just drawn.
void TextureCache::EndFrame() {
    UploadOnePrefetched();
    // With a scene change at frame 500, this runs at frame 620 and drops the pages last drawn
    // before 500. Another change in between restarts the wait.
    if (m_sceneStart && m_frame >= *m_sceneStart + kSceneSettleFrames) {
        DropDrawnBefore(*m_sceneStart);
        m_sceneStart.reset();
    }
    DropPassedPages();
    KeepToBudget();
    FollowDensity();
    ++m_frame;
}

void TextureCache::OnSceneChanged() {
    m_sceneStart = m_frame;
    m_passing.clear();  // what was fetched for the new scene is there to stay
}

const std::string& TextureCache::FileOf(int page) const {
    const SpritePage& data = m_catalog.pages()[page];
    return m_doubleDensity && !data.doubleFile.empty() ? data.doubleFile : data.file;
}

Image TextureCache::Decode(const std::string& file) const {
    const auto bytes = m_device.assets.Read(file);
    return bytes ? m_device.images.Decode(*bytes).value_or(Image{}) : Image{};
}

void TextureCache::Load(int page, bool grey) {
    // Extracting removes the page from `m_decoding`, and `get` waits if the worker is still busy.
    // Grey versions are decoded anew, which leaves a pending plain image for its own entry.
    auto prefetched = grey ? decltype(m_decoding)::node_type() : m_decoding.extract(page);
    Image image = prefetched ? prefetched.mapped().get() : Decode(FileOf(page));
    if (grey)
        MakeGrey(image);
    const auto texture = image.pixels.empty() ? platform::kNoTexture : Upload(page, image);
    // Overwrites the entry without subtracting its old bytes, so it must not be loaded yet.
    // Prefetch refuses loaded pages and Load takes them out of `m_decoding`, which keeps that
    // true.
    EntryOf(page, grey) = {
        .loaded = true, .texture = texture, .width = image.width, .bytes = image.pixels.size(), .lastDrawn = m_frame};
    m_bytesInUse += image.pixels.size();
}

/// Filling a texture that is there costs a fraction of making one, whose memory the system has yet to hand out.
platform::TextureId TextureCache::Upload(int page, const Image& image) {
    // Equal width and equal byte count imply equal height, so the new image fills the old texture
    // exactly. Pages used in this frame are no donors.
    const auto isLeftBehind = [&](int other) {
        const Entry& entry = EntryOf(other, false);
        return entry.texture != platform::kNoTexture && entry.lastDrawn < m_frame && entry.width == image.width &&
               entry.bytes == image.pixels.size();
    };
    const auto donor = std::ranges::find_if(m_passing, isLeftBehind);
    if (!m_passing.contains(page) || donor == m_passing.end())
        return m_device.screen.CreateTexture(image);

    Entry& entry = EntryOf(*donor, false);
    // Emptying the field first keeps Drop from destroying the texture that is being handed over,
    // while the donor's bytes are still subtracted.
    const platform::TextureId texture = std::exchange(entry.texture, platform::kNoTexture);
    Drop(entry);
    m_device.screen.UpdateTexture(texture, 0, 0, image);
    return texture;
}

void TextureCache::UploadOnePrefetched() {
    // A zero wait only polls. One upload a frame spreads the cost when several pages finish
    // together.
    const auto ready = std::find_if(m_decoding.begin(), m_decoding.end(), [](const auto& each) {
        return each.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (ready != m_decoding.end())
        Load(ready->first, false);
}

void TextureCache::FollowDensity() {
    const bool wanted = m_device.screen.PixelsPerUnit() >= kDoubleDensityFrom;
    if (wanted == m_doubleDensity)
        return;
    m_doubleDensity = wanted;
    // Destroying these futures waits for their workers; images of the former density must not be
    // uploaded.
    m_decoding.clear();
    // No stamp exceeds `m_frame`, so this drops every entry.
    DropDrawnBefore(m_frame + 1);
}

void TextureCache::DropDrawnBefore(long frame) {
    for (Entry& entry : m_entries)
        if (entry.lastDrawn < frame)
            Drop(entry);
}

void TextureCache::DropPassedPages() {
    std::erase_if(m_passing, [this](int page) {
        Entry& entry = EntryOf(page, false);
        // At frame 100, a page last used at frame 70 or before goes. One that is still being
        // decoded stays, so that its image finds it here.
        const bool passed = entry.lastDrawn <= m_frame - kRecentFrames && !m_decoding.contains(page);
        if (passed)
            Drop(entry);
        return passed;
    });
}

void TextureCache::KeepToBudget() {
    // Each turn unloads one entry, so the loop ends even if some entries hold no bytes.
    while (m_bytesInUse > (m_doubleDensity ? kDoubleDensityBudgetBytes : kBudgetBytes)) {
        Entry* oldest = nullptr;
        for (Entry& entry : m_entries)
            if (entry.loaded && (!oldest || entry.lastDrawn < oldest->lastDrawn))
                oldest = &entry;
        // What is on the screen stays, whatever it costs.
        if (!oldest || oldest->lastDrawn > m_frame - kRecentFrames)
            return;
        Drop(*oldest);
    }
}

// Works on entries that were never loaded too: they have no texture and 0 bytes.
void TextureCache::Drop(Entry& entry) {
    if (entry.texture != platform::kNoTexture)
        m_device.screen.DestroyTexture(entry.texture);
    m_bytesInUse -= entry.bytes;
    entry = {};
}

}  // namespace engine
