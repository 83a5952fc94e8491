#include "platform/sdl/sdl_images.h"

#include "platform/premultiplied.h"
#include "platform/sdl/sdl_surface.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>

namespace platform {
namespace {

/// Memory fresh from the system can cost more than decoding into it, so the room of one picture is kept for the next.
/// All threads share it; with a heap each, each would keep the room of the largest picture it ever saw.
void ReusePictureBuffers() {
#ifdef __GLIBC__
    constexpr int kLargestReused = 32 << 20;
    constexpr int kMostKept = 64 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestReused);
    mallopt(M_TRIM_THRESHOLD, kMostKept);
#endif
}

Image FromOpaque(const SDL_Surface& surface) {
    Image image = Image::Blank(surface.w, surface.h);
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), surface.w * Image::kChannels);
    return image;
}

}  // namespace

SdlImageDecoder::SdlImageDecoder() {
    // Left to the first decoding, this could happen on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    ReusePictureBuffers();
}

std::optional<Image> SdlImageDecoder::Decode(std::string_view bytes) const {
    SdlHandle<SDL_Surface> surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24)
        return FromOpaque(*surface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    Image image{surface->w, surface->h, {pixels, pixels + static_cast<std::size_t>(surface->pitch) * surface->h}};
    Premultiply(image);
    return image;
}

SdlHandle<SDL_Surface> ToSurface(const Image& image) {
    SdlHandle<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface)
        std::ranges::copy(Unpremultiplied(image).pixels, static_cast<std::uint8_t*>(surface->pixels));
    return surface;
}

void SavePng(const Image& image, const std::string& file) {
    const auto surface = ToSurface(image);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        ThrowSdlError("cannot write " + file);
}

}  // namespace platform
