#include "platform/sdl/sdl_images.h"

#include "platform/sdl/sdl_surface.h"

#include <SDL_image.h>

#include <algorithm>

namespace platform {
namespace {

constexpr int kAlpha = 3;

void Premultiply(Image& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += Image::kChannels) {
        std::uint8_t* pixel = &image.pixels[i];
        if (pixel[kAlpha] != 255)
            for (int channel = 0; channel < kAlpha; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[kAlpha] + 127) / 255);
    }
}

}  // namespace

SdlImageDecoder::SdlImageDecoder() {
    // Left to the first decoding, this could happen on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Image> SdlImageDecoder::Decode(std::string_view bytes) const {
    SdlHandle<SDL_Surface> surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    const bool opaque = surface && surface->format->format == SDL_PIXELFORMAT_RGB24;
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    Image image{surface->w, surface->h, {pixels, pixels + static_cast<std::size_t>(surface->pitch) * surface->h}};
    if (!opaque)
        Premultiply(image);
    return image;
}

Image Unpremultiplied(Image image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += Image::kChannels) {
        std::uint8_t* pixel = &image.pixels[i];
        if (const int alpha = pixel[kAlpha]; alpha != 0 && alpha != 255)
            for (int channel = 0; channel < kAlpha; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    }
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
