#include "engine/widgets/veil.h"

#include "engine/render/painter.h"
#include "engine/widgets/image.h"

namespace engine {
namespace {

/// A tint can only multiply, so it matches a translucent sheet exactly at one brightness.
constexpr float kMatchedBrightness = 0.6f;

}  // namespace

void Veil::Draw(Painter& painter) {
    const Color color = TintOf(*node());
    const Color fullTint = color * Color::Grey(1 / kMatchedBrightness);
    painter.TintAllSoFar(Lerp(Color(), fullTint, color.a * painter.GetPlacement().alpha));
}

}  // namespace engine
