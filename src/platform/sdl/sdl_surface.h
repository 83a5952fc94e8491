#pragma once

#include "platform/image.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {

/// A copy of a picture, with straight alpha; null when there is no memory for it.
SdlHandle<SDL_Surface> ToSurface(const Image& image);

}  // namespace platform
