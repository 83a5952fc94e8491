/*
 * Flattens the node tree into a list and paints from that. Collect walks the tree and pushes one
 * item for each visible node that has components, with the sorting, transform, alpha and clip that
 * come down to it. Build then sorts the items and hands the painter to their components, so no
 * component draws before the whole tree is walked.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Rectangles that don't meet give a negative size: x from 0 to 10 and from 20 to 30 gives min 20
// and max 10. Collect tests for that.
Rect Intersection(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

}  // namespace

const platform::DrawList& Renderer::Build(const Node& root) {
    m_items.clear();
    Collect(root, {}, false);
    // The sort must be stable: items with equal layer and order keep the tree order in which
    // Collect pushed them.
    std::ranges::stable_sort(m_items, {},
                             [](const Item& item) { return std::pair(item.sorting.layer, item.sorting.order); });

    m_painter.Begin(root.Size());
    for (const Item& item : m_items) {
        for (const auto& component : item.node->m_components) {
            if (component->IsEnabled()) {
                m_painter.SetPlacement(item.placement);
                component->Draw(m_painter);
            }
        }
    }
    return m_painter.Finish();
}

void Renderer::Collect(const Node& node, Item inherited, bool sunk) {
    // Returning here leaves out the whole subtree, since children multiply their alpha by this
    // one.
    if (!node.m_active || node.m_alpha <= 0) {
        return;
    }
    Painter::Placement& placement = inherited.placement;
    sunk = sunk || node.m_drawScale != 1;
    placement.transform =
        sunk ? placement.transform * Transform::Of(node.m_position, node.m_angle, node.m_scale * node.m_drawScale)
             : node.WorldTransform();
    placement.alpha *= node.m_alpha;
    inherited.node = &node;
    if (node.m_ownSorting) {
        inherited.sorting = node.m_sorting;
    }
    if (!node.m_components.empty()) {
        m_items.push_back(inherited);
    }
    // The clip is narrowed after the node's own item was pushed, so a mask cuts its descendants
    // but not itself.
    if (node.m_masks) {
        const Rect bounds = placement.transform.Bounds(node.LocalRect());
        placement.clip = placement.clip ? Intersection(*placement.clip, bounds) : bounds;
        if (placement.clip->Size().x <= 0 || placement.clip->Size().y <= 0) {
            return;
        }
    }
    for (const auto& child : node.m_children) {
        Collect(*child, inherited, sunk);
    }
}

}  // namespace engine
