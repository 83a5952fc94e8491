#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// A texture of the screen. Ids are never reused.
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

/// A corner of a triangle. The position is in canvas units from the TOP left, as is (u, v) within the texture; the
/// colour multiplies the texture and is premultiplied by its alpha.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

/// A rectangle in canvas units from the top left.
struct ClipRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const ClipRect&) const = default;
};

/// A run of triangles that is drawn with one call.
struct Batch {
    TextureId texture = kNoTexture;
    bool additive = false;
    std::optional<ClipRect> clip;
    int firstIndex = 0;
    int indexCount = 0;
};

/// Everything that one frame shows, back to front, over black.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;  // into `vertices`, three a triangle
    std::vector<Batch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace platform
