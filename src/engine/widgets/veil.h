#pragma once

#include "engine/component.h"

namespace engine {

/// Dims the whole screen behind its node, by the colour of the node's `Image`, which needs no sprite.
///
/// It fills no pixel, as a translucent picture would: it darkens the colours that everything behind is drawn with.
class Veil final : public Component {
    void Draw(Painter& painter) override;
};

}  // namespace engine
