#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Linear, Step,
};
// clang-format on

/// How far along a motion is after `share` of its time: exactly 0 at 0, and exactly 1 at 1.
float Eased(Ease ease, float share);

/// From a template's spelling, such as "out-back".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
