#pragma once

#include "platform/canvas_layout.h"
#include "platform/sdl/sdl_handles.h"

#include <unordered_map>
#include <vector>

namespace platform {

/// Draws draw lists with an SDL renderer, for the window and for screenshots alike.
///
/// The canvas is painted into a texture and then shown or read. SDL's software renderer, the last resort on a machine
/// without OpenGL, cannot blend premultiplied colours; for it the alpha is divided out of textures and vertices again.
class SdlPainter {
public:
    /// Throws `std::runtime_error` when the window has no renderer.
    SdlPainter(SDL_Window& window, bool vsync);

    /// False when the renderer refuses.
    bool CreateTexture(TextureId id, const Image& image);
    void UpdateTexture(TextureId id, int x, int y, const Image& region);
    void DestroyTexture(TextureId id);

    void Paint(const DrawList& list, const CanvasLayout& layout);
    /// Puts what was painted in the window, with black bars around it.
    void Show(const CanvasLayout& layout);
    /// What was painted, at the size it is shown.
    Image Read(const CanvasLayout& layout);

    PixelSize OutputSize() const;

private:
    SdlHandle<SDL_Texture> NewTexture(SDL_TextureAccess access, PixelSize size);
    void ClearTarget(SDL_Texture* target);
    void ConvertVertices(const DrawList& list, SDL_FPoint scale);
    void DrawBatch(const DrawList& list, const Batch& batch, SDL_FPoint scale);

    SdlHandle<SDL_Renderer> m_renderer;
    bool m_straightAlpha = false;
    SDL_BlendMode m_normalBlend;
    SDL_BlendMode m_additiveBlend;
    std::unordered_map<TextureId, SdlHandle<SDL_Texture>> m_textures;
    SdlHandle<SDL_Texture> m_canvas;
    PixelSize m_canvasSize;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace platform
