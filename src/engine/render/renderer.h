#pragma once

#include "engine/node.h"
#include "engine/render/painter.h"

#include <vector>

namespace engine {

/// Walks the scene tree and has its components paint, by sorting layer, then order, then place in the tree.
class Renderer {
public:
    Renderer(const platform::Device& device, TextureCache& textures) : m_painter(device, textures) {}

    const platform::DrawList& Build(const Node& root);
    std::size_t GlyphBytes() const { return m_painter.glyphs().BytesInUse(); }

private:
    struct Item {
        Node::Sorting sorting;
        const Node* node;
        Painter::Placement placement;
    };

    /// `sunk` tells that a held button above makes the node appear away from its true place.
    void Collect(const Node& node, Item inherited, bool sunk);

    Painter m_painter;
    std::vector<Item> m_items;
};

}  // namespace engine
