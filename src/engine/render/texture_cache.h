#pragma once

#include "platform/device.h"
#include "platform/draw_list.h"
#include "platform/image.h"

#include <cstddef>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SpriteCatalog;
struct SpriteData;

/// The textures of the catalog's pages: decoded when first drawn, and dropped when they have not been drawn lately.
///
/// A texture id is good for the frame in which it was asked for; ask again each frame.
class TextureCache {
public:
    TextureCache(const platform::Device& device, const SpriteCatalog& catalog);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// `kNoTexture` when the page's file is missing or damaged.
    platform::TextureId Texture(int page, bool grey = false);

    /// Starts decoding a page on a worker thread, so that its first drawing does not hold up a frame.
    /// Only a few are decoded at once, so ask every frame.
    /// Does nothing until a frame has been drawn: a run that never draws never decodes.
    /// Such a page is only passing through: once it is neither drawn nor asked for any more, the next one of its size
    /// takes over its texture, or it is soon dropped.
    void Prefetch(int page);

    /// A picture at its native size, for the cursor and the window's icon. Slow: keep the result.
    platform::Image Pixels(const SpriteData& sprite) const;

    /// To be called after each drawn frame. Over the budget, drops the pages that were drawn longest ago.
    void EndFrame();

    /// To be called when the scene changes. Drops the pages that the new scene turns out not to draw.
    void OnSceneChanged();

    std::size_t BytesInUse() const { return m_bytesInUse; }

private:
    struct Entry {
        bool loaded = false;
        platform::TextureId texture = platform::kNoTexture;
        int width = 0;
        std::size_t bytes = 0;
        long lastDrawn = 0;
    };

    Entry& EntryOf(int page, bool grey) { return m_entries[static_cast<std::size_t>(page) * 2 + (grey ? 1 : 0)]; }
    const std::string& FileOf(int page) const;
    platform::Image Decode(const std::string& file) const;
    void Load(int page, bool grey);
    platform::TextureId Upload(int page, const platform::Image& image);
    void UploadOnePrefetched();
    void FollowDensity();
    void DropDrawnBefore(long frame);
    void DropPassedPages();
    void KeepToBudget();
    void Drop(Entry& entry);

    platform::Device m_device;
    const SpriteCatalog& m_catalog;
    std::vector<Entry> m_entries;  // two a page: plain, grey
    bool m_doubleDensity = false;
    std::size_t m_bytesInUse = 0;
    long m_frame = 0;
    std::set<int> m_passing;                                 // the pages that were prefetched
    std::optional<long> m_sceneStart;                        // until the previous scene's pages have been dropped
    std::map<int, std::future<platform::Image>> m_decoding;  // last, so that the workers end before what they use
};

}  // namespace engine
