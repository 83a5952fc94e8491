#pragma once

#include "engine/math.h"
#include "engine/render/glyph_cache.h"
#include "engine/sprite.h"
#include "platform/draw_list.h"

#include <optional>
#include <vector>

namespace engine {

class TextureCache;

/// What components draw with. It turns their rectangles into as few batches as the order of overlapping things allows.
class Painter {
public:
    /// How the node being drawn appears.
    struct Placement {
        Transform transform;
        float alpha = 1;
        std::optional<Rect> clip;
    };

    struct Brush {
        Color color;
        bool additive = false;
        bool grey = false;
    };

    struct Quad {
        platform::TextureId texture;
        Rect area;
        Vec2 uvTopLeft;
        Vec2 uvBottomRight;
        Color top;
        Color bottom;
        bool additive = false;
    };

    Painter(const platform::Device& device, TextureCache& textures);

    void Begin(Vec2 canvasSize);
    const platform::DrawList& Finish();

    const Placement& GetPlacement() const { return m_placement; }
    void SetPlacement(const Placement& placement) { m_placement = placement; }

    /// False when nothing inside `area` would show, so that its texture needn't be loaded.
    bool IsVisible(const Rect& area) const;
    /// Stretches the sprite over `area`, as a nine-slice if it is one, and shows only the part inside `shown`.
    void DrawSprite(Sprite sprite, const Rect& area, const Rect& shown, const Brush& brush);
    void DrawQuad(const Quad& quad);
    /// Multiplies the colours of everything that this frame has drawn yet. The alpha is ignored.
    void TintAllSoFar(Color tint);

    GlyphCache& glyphs() { return m_glyphs; }
    const GlyphCache& glyphs() const { return m_glyphs; }

private:
    struct OpenBatch {
        platform::TextureId texture;
        bool additive;
        std::optional<Rect> clip;
        Rect bounds;
        std::vector<int> firstVertices;  // one for each quad
    };

    OpenBatch& BatchFor(const Quad& quad, const Rect& bounds);
    Vec2 ToCanvas(Vec2 world) const;

    TextureCache& m_textures;
    GlyphCache m_glyphs;
    Rect m_canvas;
    Placement m_placement;
    std::vector<OpenBatch> m_batches;
    platform::DrawList m_list;
};

}  // namespace engine
