#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <string_view>
#include <vector>

namespace engine {

/// A box that moves, turns and scales with its node. Tests use the nodes' places at that very moment. A collider that
/// is disabled, or on an inactive node, neither touches nor is hit.
class BoxCollider final : public Component {
public:
    /// The nodes on that layer whose colliders hold the world point, in the order the colliders were made.
    static std::vector<Ref<Node>> HitsAt(Vec2 worldPoint, std::string_view layer);

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { m_size = size; }
    /// Its centre, in the node's coordinates.
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { m_offset = offset; }
    /// Its node's components get pointer events, whatever widgets lie above it.
    bool IsClickable() const { return m_clickable; }

    Box WorldBox() const;
    bool Touches(Ref<BoxCollider> other) const;
    bool Contains(Vec2 worldPoint) const;

private:
    void Load(const Properties& properties) override;
    void CopyFrom(const Component& source) override;
    void Awake() override;

    Vec2 m_size;
    Vec2 m_offset;
    bool m_clickable = false;
};

}  // namespace engine
