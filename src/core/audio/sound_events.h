#pragma once

#include "engine/prelude.h"

#include <string_view>

/// Lets animation clips play sounds: `<event call="PlaySound" arg="name"/>`.
class SoundEvents final : public Component {
public:
    /// An empty name plays nothing.
    static void PlaySound(std::string_view soundFileName);

private:
    bool OnAnimationEvent(std::string_view call, std::string_view argument) override;
};
