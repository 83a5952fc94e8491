/*
 * Switches on masking for a node, and lines up a stack's active children. Arrange first adds up
 * their scaled lengths, then places them one after another round the centre.
 */
#include "engine/widgets/layout.h"

#include "engine/templates/properties.h"

#include <cmath>

namespace engine {

void Mask::Awake() {
    node()->m_masks = true;
}

void Stack::Load(const Properties& properties) {
    properties.Read("direction", m_direction, {"down", "right"});
    properties.Read("spacing", m_spacing);
}

void Stack::Arrange() {
    const Vec2 way = m_direction == Direction::Down ? Vec2{0, -1} : Vec2{1, 0};
    const auto lengthOf = [&](const Ref<Node>& child) { return std::abs(Dot(child->Size() * child->Scale(), way)); };

    std::vector<Ref<Node>> children = node()->Children();
    std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActive(); });
    // Makes up for the one spacing too many that the loop adds: three children of 10 with spacing
    // 2 give 34.
    float total = -m_spacing;
    for (const Ref<Node>& child : children) {
        total += lengthOf(child) + m_spacing;
    }

    float start = Dot(node()->LocalRect().Center(), way) - total / 2;
    for (const Ref<Node>& child : children) {
        // The child's middle, which need not be its position. Moving it along `way` alone leaves
        // the other axis as it was.
        const Vec2 center = child->LocalPosition() + child->LocalRect().Center() * child->Scale();
        child->SetLocalPosition(child->LocalPosition() + way * (start + lengthOf(child) / 2 - Dot(center, way)));
        start += lengthOf(child) + m_spacing;
    }
}

}  // namespace engine
