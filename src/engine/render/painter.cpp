/*
 * Collects a frame's sprites and glyphs as textured quads and sorts them into few batches without
 * changing how they overlap. `Begin` empties the lists, the draw calls add four vertices per quad
 * and note the first one in an open batch, and `Finish` writes out the indices batch by batch.
 * Vertices thus stay in the order of the calls, while the indices decide what is drawn when.
 * Placement, clip and alpha come from `m_placement` as it stands at each call.
 */
#include "engine/render/painter.h"

#include "engine/render/sprite_catalog.h"
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {
namespace {

/// How many batches a quad may sink past to join one of its own texture.
constexpr int kBatchLookBack = 8;

/// A stretch of one axis of a sprite: where it is drawn, and which part of the page it shows.
struct Span {
    float from;
    float to;
    float uvFrom;
    float uvTo;
    bool inner = false;  // between a nine-slice's borders
};

/// One axis of a sprite, counted from its left or top edge.
struct SpriteAxis {
    float size;
    float startBorder;
    float endBorder;
    float trimStart;
    float trimSize;
    float uvStart;
    float uvSize;
};

/// The one to three spans that stretch a sprite's axis from `from` to `to`, cut to the range that is shown.
class Spans {
public:
    Spans(const SpriteAxis& axis, float from, float to, float shownFrom, float shownTo, float borderScale)
        : m_shownFrom(shownFrom), m_shownTo(shownTo) {
        const float uvEnd = axis.uvStart + axis.uvSize;
        // Without borders there is one span, and the trimmed edges stay empty: with size 100, trim
        // start 10 and trim size 80, drawing from 0 to 200 fills 20 to 180.
        if (axis.startBorder + axis.endBorder == 0) {
            const float scale = (to - from) / axis.size;
            Add({from + axis.trimStart * scale, from + (axis.trimStart + axis.trimSize) * scale, axis.uvStart, uvEnd});
            return;
        }
        // With borders, the ends keep their size and the middle takes the rest. Size 100 with
        // borders of 20, drawn from 0 to 300 at border scale 1, gives 0 to 20, 20 to 280 and 280
        // to 300, showing the first fifth, the middle three and the last fifth of the texture
        // range.
        const float innerFrom = from + axis.startBorder * borderScale;
        const float innerTo = to - axis.endBorder * borderScale;
        const float uvInnerFrom = axis.uvStart + axis.uvSize * axis.startBorder / axis.size;
        const float uvInnerTo = uvEnd - axis.uvSize * axis.endBorder / axis.size;
        Add({from, innerFrom, axis.uvStart, uvInnerFrom});
        Add({innerFrom, innerTo, uvInnerFrom, uvInnerTo, true});
        Add({innerTo, to, uvInnerTo, uvEnd});
    }

    std::span<const Span> All() const { return {m_spans.data(), m_count}; }

private:
    void Add(const Span& span) {
        const float from = std::max(span.from, m_shownFrom);
        const float to = std::min(span.to, m_shownTo);
        // Drops spans that are empty or wholly outside the shown range, which also keeps `uvAt`
        // from dividing by zero. A span from 0 to 100 that is shown up to 25 ends a quarter of the
        // way through its texture range, so cutting doesn't squeeze the picture.
        if (from < to) {
            const auto uvAt = [&](float at) {
                return Lerp(span.uvFrom, span.uvTo, (at - span.from) / (span.to - span.from));
            };
            m_spans[m_count++] = {from, to, uvAt(from), uvAt(to), span.inner};
        }
    }

    float m_shownFrom;
    float m_shownTo;
    std::array<Span, 3> m_spans{};
    std::size_t m_count = 0;
};

/// A nine-slice that is smaller than its borders shrinks them, alike on both axes so that corners keep their shape.
float BorderScale(const SpriteData::Borders& slice, Vec2 size) {
    // Borders of 20 and 20 on a length of 30 give 0.75; the smaller result of the two axes then
    // serves both.
    const auto room = [](float length, float borders) { return borders > length ? length / borders : 1; };
    return std::min(room(size.x, slice.left + slice.right), room(size.y, slice.top + slice.bottom));
}

platform::Vertex MakeVertex(Vec2 position, Vec2 uv, Color color, float alpha) {
    const float opacity = std::clamp(color.a * alpha, 0.0f, 1.0f);
    const auto byte = [opacity](float channel) {
        // Colours are multiplied by opacity here: full red at opacity 0.5 becomes red 128 and
        // alpha 128.
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * opacity * 255 + 0.5f);
    };
    return {position.x, position.y, uv.x, uv.y, byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

}  // namespace

Painter::Painter(const platform::Device& device, TextureCache& textures) : m_textures(textures), m_glyphs(device) {}

void Painter::Begin(Vec2 canvasSize) {
    m_canvas = {-canvasSize / 2, canvasSize / 2};
    m_list.Clear();
    m_batches.clear();
    m_glyphs.BeginFrame();
}

// Appends to the list that `Begin` cleared, so it belongs once after each `Begin`. The returned
// list is the painter's own and lasts until the next one.
const platform::DrawList& Painter::Finish() {
    for (const OpenBatch& open : m_batches) {
        platform::Batch& batch = m_list.batches.emplace_back();
        batch.texture = open.texture;
        batch.additive = open.additive;
        if (open.clip) {
            const Vec2 topLeft = ToCanvas({open.clip->min.x, open.clip->max.y});
            batch.clip = {topLeft.x, topLeft.y, open.clip->Size().x, open.clip->Size().y};
        }
        batch.firstIndex = static_cast<int>(m_list.indices.size());
        for (const int first : open.firstVertices) {
            // Two triangles share the diagonal from the first corner to the third: a quad starting
            // at vertex 4 gives 4, 5, 6 and 4, 6, 7.
            m_list.indices.insert(m_list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        batch.indexCount = static_cast<int>(m_list.indices.size()) - batch.firstIndex;
    }
    return m_list;
}

bool Painter::IsVisible(const Rect& area) const {
    const Rect bounds = m_placement.transform.Bounds(area);
    return bounds.Overlaps(m_canvas) && (!m_placement.clip || bounds.Overlaps(*m_placement.clip));
}

void Painter::DrawSprite(Sprite sprite, const Rect& area, const Rect& shown, const Brush& brush) {
    if (!sprite || brush.color.a <= 0 || !IsVisible(shown)) {
        return;
    }
    const SpriteData& data = *sprite.Data();
    const platform::TextureId texture = m_textures.Texture(data.page, brush.grey);
    const float borderScale = BorderScale(data.slice, area.Size());
    const Spans columns(
        {data.width, data.slice.left, data.slice.right, data.trim.x, data.trim.width, data.uv.x, data.uv.width},
        area.min.x, area.max.x, shown.min.x, shown.max.x, borderScale);
    // Rows count from the top, so y is turned over.
    const Spans rows(
        {data.height, data.slice.top, data.slice.bottom, data.trim.y, data.trim.height, data.uv.y, data.uv.height},
        -area.max.y, -area.min.y, -shown.max.y, -shown.min.y, borderScale);
    for (const Span& row : rows.All()) {
        for (const Span& column : columns.All()) {
            // A hollow sprite leaves out just the middle cell; the edges between corners are inner
            // on one axis only.
            if (data.hollow && row.inner && column.inner) {
                continue;
            }
            DrawQuad({texture,
                      {{column.from, -row.to}, {column.to, -row.from}},
                      {column.uvFrom, row.uvFrom},
                      {column.uvTo, row.uvTo},
                      brush.color,
                      brush.color,
                      brush.additive});
        }
    }
}

void Painter::DrawQuad(const Quad& quad) {
    if (quad.texture == platform::kNoTexture) {
        return;
    }
    const Transform& transform = m_placement.transform;
    // Must come before the corners are added, because the current vertex count is the number of
    // the quad's first corner.
    BatchFor(quad, transform.Bounds(quad.area)).firstVertices.push_back(static_cast<int>(m_list.vertices.size()));

    const auto add = [&](Vec2 corner, Vec2 uv, Color color) {
        m_list.vertices.push_back(MakeVertex(ToCanvas(transform.Apply(corner)), uv, color, m_placement.alpha));
    };
    const auto [min, max] = quad.area;
    add({min.x, max.y}, quad.uvTopLeft, quad.top);
    add(max, {quad.uvBottomRight.x, quad.uvTopLeft.y}, quad.top);
    add({max.x, min.y}, quad.uvBottomRight, quad.bottom);
    add(min, {quad.uvTopLeft.x, quad.uvBottomRight.y}, quad.bottom);
}

// Changes only the vertices recorded up to now; later quads keep their colours. Alpha is left
// alone, and a factor of 255 leaves a channel exactly as it was.
void Painter::TintAllSoFar(Color tint) {
    const platform::Vertex factor = MakeVertex({}, {}, tint.WithAlpha(1), 1);
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    for (platform::Vertex& vertex : m_list.vertices) {
        vertex.r = times(vertex.r, factor.r);
        vertex.g = times(vertex.g, factor.g);
        vertex.b = times(vertex.b, factor.b);
    }
}

// Walks back from the newest batch. Joining an older one draws the quad before every batch passed
// on the way, which is only right if it overlaps none of them, so the first overlap ends the
// search. The match is tested first because overlapping its own batch does no harm: quads within a
// batch keep their order. The reference holds only until another batch is added.
Painter::OpenBatch& Painter::BatchFor(const Quad& quad, const Rect& bounds) {
    int passed = 0;
    for (auto batch = m_batches.rbegin(); batch != m_batches.rend() && passed <= kBatchLookBack; ++batch, ++passed) {
        if (batch->texture == quad.texture && batch->additive == quad.additive && batch->clip == m_placement.clip) {
            batch->bounds = Union(batch->bounds, bounds);
            return *batch;
        }
        if (batch->bounds.Overlaps(bounds)) {
            break;
        }
    }
    return m_batches.emplace_back(OpenBatch{quad.texture, quad.additive, m_placement.clip, bounds, {}});
}

Vec2 Painter::ToCanvas(Vec2 world) const {
    // Moves the origin to the top left and turns y downwards: on an 800 by 600 canvas the world's
    // origin lands at 400, 300.
    return {world.x - m_canvas.min.x, m_canvas.max.y - world.y};
}

}  // namespace engine
