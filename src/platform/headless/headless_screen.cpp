/*
 * Keeps textures as plain images and renders only on request, with an offscreen renderer made at
 * the first `ReadPixels`.
 */
#include "platform/headless/headless_screen.h"

#include "platform/sdl/sdl_offscreen.h"

#include <stdexcept>

namespace platform {

HeadlessScreen::HeadlessScreen(PixelSize size) : m_size(size) {}

// Defined here because destroying `m_renderer` needs the full `SdlOffscreen` type.
HeadlessScreen::~HeadlessScreen() = default;

TextureId HeadlessScreen::CreateTexture(const Image& image) {
    // Counting up first makes the first id 1, since 0 is `kNoTexture`.
    m_textures[++m_lastTexture] = image;
    return m_lastTexture;
}

void HeadlessScreen::UpdateTexture(TextureId texture, int x, int y, const Image& region) {
    Image& image = m_textures.at(texture);
    if (x < 0 || y < 0 || x + region.width > image.width || y + region.height > image.height)
        throw std::out_of_range("a texture update reaches outside the texture");
    // The width test keeps `At` from indexing the empty pixels of a region without columns.
    for (int row = 0; row < region.height && region.width > 0; ++row)
        std::copy_n(region.At(0, row), region.width * Image::kChannels, image.At(x, y + row));
}

Image HeadlessScreen::ReadPixels() {
    if (!m_renderer)
        m_renderer = std::make_unique<SdlOffscreen>();
    return m_renderer->Render(m_lastFrame, m_textures, Layout());
}

}  // namespace platform
