#pragma once

#include "engine/component.h"
#include "engine/world.h"

namespace engine {

/// Gives its node the pointer for as long as the node lives and is active: only widgets at or below it get events, and
/// `Input` reports no press to anyone. It is for what stands in front of the whole game, as another program's window
/// would. The newest one wins.
class PointerCapture final : public Component {
    void Awake() override { World::Current().pointer().Capture(node()); }
};

}  // namespace engine
