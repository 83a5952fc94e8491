/*
 * Draws lists of textured triangles with SDL's renderer. Paint fills an off-screen canvas texture,
 * which Show then scales into the window and Read copies into an image, so Paint must come before
 * either. Images and vertex colours arrive multiplied by their alpha. Where the renderer cannot
 * blend such colours, m_straightAlpha is set and textures and vertices are converted to straight
 * colour on their way in.
 */
#include "platform/sdl/sdl_painter.h"
#include "platform/premultiplied.h"

#include "platform/log.h"
#include "platform/sdl/sdl_images.h"

#include <span>

namespace platform {
namespace {

// The source is added as it is, since its alpha is already multiplied in, to the background times
// the given factor. The target's own alpha is left alone, so the canvas stays opaque.
SDL_BlendMode PremultipliedBlend(SDL_BlendFactor keepOfBackground) {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, keepOfBackground, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Undoes the multiplication for one vertex: red 64 at alpha 128 becomes 127. Alpha 0 would divide
// by zero, and a colour above its alpha would overflow the byte without the limit.
SDL_Color StraightColour(const Vertex& vertex) {
    const auto straight = [&](int value) {
        return static_cast<Uint8>(vertex.a == 0 ? 0 : std::min(255, value * 255 / vertex.a));
    };
    return {straight(vertex.r), straight(vertex.g), straight(vertex.b), vertex.a};
}

// Rounds the edges, not the width and height, so that neighbouring clips still meet. At scale 0.5,
// x 1 with width 2 covers pixels 1 to 2, and x 3 with width 2 goes on from 2 to 3.
SDL_Rect ToPixels(const ClipRect& clip, SDL_FPoint scale) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(clip.x * scale.x);
    const int top = round(clip.y * scale.y);
    return {left, top, round((clip.x + clip.width) * scale.x) - left, round((clip.y + clip.height) * scale.y) - top};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Window& window, bool vsync)
    : m_renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0))),
      m_normalBlend(PremultipliedBlend(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)),
      m_additiveBlend(PremultipliedBlend(SDL_BLENDFACTOR_ONE)) {
    if (!m_renderer)
        ThrowSdlError("nothing can be drawn");
    // Setting the mode serves as a test: SDL returns an error when the renderer does not support a
    // custom blend.
    m_straightAlpha = SDL_SetRenderDrawBlendMode(m_renderer.get(), m_normalBlend) != 0;
    if (m_straightAlpha) {
        m_normalBlend = SDL_BLENDMODE_BLEND;
        m_additiveBlend = SDL_BLENDMODE_ADD;
    }
}

SdlHandle<SDL_Texture> SdlPainter::NewTexture(SDL_TextureAccess access, PixelSize size) {
    SdlHandle<SDL_Texture> texture(
        SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height));
    if (texture)
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    else
        Warn(std::string("a texture cannot be made: ") + SDL_GetError());
    return texture;
}

bool SdlPainter::CreateTexture(TextureId id, const Image& image) {
    auto texture = NewTexture(SDL_TEXTUREACCESS_STATIC, {image.width, image.height});
    if (!texture)
        return false;
    // A texture already held under this id is freed here; if making the new one fails, the old one
    // stays.
    m_textures[id] = std::move(texture);
    UpdateTexture(id, 0, 0, image);
    return true;
}

void SdlPainter::UpdateTexture(TextureId id, int x, int y, const Image& region) {
    const auto texture = m_textures.find(id);
    // An unknown id is ignored, which covers textures that could not be made.
    if (texture == m_textures.end() || region.pixels.empty())
        return;
    const SDL_Rect area{x, y, region.width, region.height};
    // The converted copy is made only for straight alpha; otherwise the region's own pixels are
    // uploaded.
    const Image straight = m_straightAlpha ? Unpremultiplied(region) : Image{};
    SDL_UpdateTexture(texture->second.get(), &area, (m_straightAlpha ? straight : region).pixels.data(),
                      region.width * Image::kChannels);
}

void SdlPainter::DestroyTexture(TextureId id) {
    m_textures.erase(id);
}

void SdlPainter::Paint(const DrawList& list, const CanvasLayout& layout) {
    // The canvas is kept from frame to frame and made anew only when its size in pixels changes.
    if (m_canvasSize.width != layout.drawn.width || m_canvasSize.height != layout.drawn.height) {
        m_canvas = NewTexture(SDL_TEXTUREACCESS_TARGET, layout.drawn);
        m_canvasSize = layout.drawn;
    }
    ClearTarget(m_canvas.get());
    const SDL_FPoint scale{static_cast<float>(layout.drawn.width) / static_cast<float>(layout.canvasWidth),
                           layout.PixelsPerUnit()};
    // DrawBatch looks up vertices by their index in the whole list, so all are converted before
    // the first batch.
    ConvertVertices(list, scale);
    for (const Batch& batch : list.batches)
        DrawBatch(list, batch, scale);
    // The last batch's clip must not outlast the list.
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
}

void SdlPainter::Show(const CanvasLayout& layout) {
    // Clearing the whole window paints the black bars around the canvas.
    ClearTarget(nullptr);
    const SDL_Rect area{layout.x, layout.y, layout.shown.width, layout.shown.height};
    SDL_RenderCopy(m_renderer.get(), m_canvas.get(), nullptr, &area);
    SDL_RenderPresent(m_renderer.get());
}

Image SdlPainter::Read(const CanvasLayout& layout) {
    Image image = Image::Blank(layout.shown.width, layout.shown.height);
    // The canvas may be drawn larger than it is shown, so it is first scaled into a texture of the
    // shown size. The image therefore matches the window without its bars.
    const auto target = NewTexture(SDL_TEXTUREACCESS_TARGET, layout.shown);
    ClearTarget(target.get());
    SDL_RenderCopy(m_renderer.get(), m_canvas.get(), nullptr, nullptr);
    // This reads from the current target, so it must come before the target is set back.
    SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.width * Image::kChannels);
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
    return image;
}

PixelSize SdlPainter::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(m_renderer.get(), &size.width, &size.height);
    return size;
}

// Leaves the target selected, and callers draw to it straight afterwards. Null means the window.
void SdlPainter::ClearTarget(SDL_Texture* target) {
    SDL_SetRenderTarget(m_renderer.get(), target);
    SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(m_renderer.get());
}

void SdlPainter::ConvertVertices(const DrawList& list, SDL_FPoint scale) {
    m_vertices.clear();
    // SDL refuses a whole batch when rounding has put one coordinate just outside the texture.
    for (const Vertex& vertex : list.vertices)
        m_vertices.push_back(
            {{vertex.x * scale.x, vertex.y * scale.y},
             m_straightAlpha ? StraightColour(vertex) : SDL_Color{vertex.r, vertex.g, vertex.b, vertex.a},
             {std::clamp(vertex.u, 0.0F, 1.0F), std::clamp(vertex.v, 0.0F, 1.0F)}});
}

void SdlPainter::DrawBatch(const DrawList& list, const Batch& batch, SDL_FPoint scale) {
    const auto texture = m_textures.find(batch.texture);
    const SDL_Rect clip = batch.clip ? ToPixels(*batch.clip, scale) : SDL_Rect{};
    // Returning on an empty batch also protects minmax below, which needs at least one index. A
    // clip can round down to no pixels, and then nothing would show.
    if (texture == m_textures.end() || batch.indexCount == 0 || (batch.clip && SDL_RectEmpty(&clip)))
        return;
    SDL_RenderSetClipRect(m_renderer.get(), batch.clip ? &clip : nullptr);
    SDL_SetTextureBlendMode(texture->second.get(), batch.additive ? m_additiveBlend : m_normalBlend);

    // SDL checks every vertex it is given, so it is given only those of this batch.
    const auto indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
    // Indices 40, 41, 42, 42, 41, 43 give first 40 and last 43: four vertices are passed, starting
    // at number 40, and the indices become 0, 1, 2, 2, 1, 3.
    const auto [first, last] = std::ranges::minmax(indices);
    m_indices.clear();
    for (const int index : indices)
        m_indices.push_back(index - first);
    SDL_RenderGeometry(m_renderer.get(), texture->second.get(), &m_vertices[first], last - first + 1, m_indices.data(),
                       batch.indexCount);
}

}  // namespace platform
