#pragma once

#include "platform/canvas_layout.h"

#include <map>
#include <memory>

namespace platform {

/// The real renderer with no display behind it, for screenshots.
class SdlOffscreen {
public:
    /// Throws `std::runtime_error` when SDL cannot draw at all.
    SdlOffscreen();
    ~SdlOffscreen();

    Image Render(const DrawList& list, const std::map<TextureId, Image>& textures, const CanvasLayout& layout);

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

}  // namespace platform
