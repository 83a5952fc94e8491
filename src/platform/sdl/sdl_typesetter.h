#pragma once

#include "platform/typesetter.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class Assets;

/// The fonts under "fonts/", through SDL_ttf. It needs no display.
class SdlTypesetter : public Typesetter {
public:
    explicit SdlTypesetter(const Assets& assets);
    ~SdlTypesetter() override;

    bool HasFont(std::string_view font) override;
    LineMetrics Metrics(std::string_view font, float size) override;
    float Advance(std::string_view font, float size, char32_t character) override;
    float Kerning(std::string_view font, float size, char32_t left, char32_t right) override;
    GlyphBitmap Rasterise(std::string_view font, int pixelSize, char32_t character, float outline) override;

private:
    struct Face;

    Face* Find(std::string_view font);

    const Assets& m_assets;
    std::map<std::string, std::unique_ptr<Face>, std::less<>> m_faces;  // null for a font that is not there
};

}  // namespace platform
