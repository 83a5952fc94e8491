/*
 * Measures and renders single glyphs with SDL_ttf. A font is loaded on first use into a face with
 * two handles over the same bytes: one stays at a large fixed size for measuring, the other
 * changes size for rendering. Advances and kernings are cached as whole numbers at the large size
 * and scaled on the way out. A rendered glyph is cropped to its ink and, for an outline, grown.
 * The public methods reach their font through Find.
 */
#include "platform/sdl/sdl_typesetter.h"

#include "platform/assets.h"
#include "platform/sdl/sdl_handles.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace platform {
namespace {

/// SDL_ttf measures in whole pixels, so everything is measured once at a size where the rounding no longer shows.
constexpr int kMeasuringSize = 1000;

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

// SDL_ttf goes on reading from `bytes` while the font is open, so they must outlive the handle and
// stay where they are. The 1 hands the stream to SDL_ttf to close. Empty bytes give a null font.
FontHandle Open(const std::string& bytes, int size) {
    FontHandle font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size));
    if (font)
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// A measure of 550 is 550 * 20 / 1000 = 11 at size 20.
float Scaled(int measure, float size) {
    return static_cast<float>(measure) * size / kMeasuringSize;
}

// Reads a pixel as one 32-bit word, so the surface must have four bytes per pixel, as blended
// glyphs have. Rows lie `pitch` bytes apart, which can be more than their pixels fill.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
}

/// The inked part of a rendered glyph, whose pen stood at (penX, baseline).
GlyphBitmap CropToInk(const SDL_Surface& surface, int penX, int baseline) {
    // A union with an empty rectangle gives the other one, so the first inked pixel sets the box.
    // A blank glyph leaves it empty and gets no coverage.
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (const SDL_Rect pixel{x, y, 1, 1}; AlphaAt(surface, x, y) != 0)
                SDL_UnionRect(&ink, &pixel, &ink);
    // Rows count downwards but `top` counts upwards: with the baseline at row 40 and the first ink
    // in row 12, it is 28.
    GlyphBitmap glyph{.width = ink.w, .height = ink.h, .left = ink.x - penX, .top = baseline - ink.y};
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            glyph.coverage.push_back(AlphaAt(surface, ink.x + x, ink.y + y));
    return glyph;
}

/// Stamps a soft disc on every inked pixel. A partly covered pixel has its edge that much further in, so its disc is
/// that much smaller; this gives round, smooth outlines of any width.
GlyphBitmap Grow(const GlyphBitmap& glyph, float radius) {
    const int margin = static_cast<int>(std::ceil(radius));
    const int side = 2 * margin + 1;
    std::vector<int> disc;
    // Each entry is 255 times the distance to the disc's edge, negative beyond it. A radius of 1.5
    // gives 382 in the centre, 127 one pixel beside it, 21 on the diagonal and -127 two pixels
    // away.
    for (int y = -margin; y <= margin; ++y)
        for (int x = -margin; x <= margin; ++x)
            disc.push_back(static_cast<int>(255 * (radius - std::sqrt(static_cast<float>(x * x + y * y)))));

    // Moving `left` and `top` out by the margin keeps the pen where it was.
    GlyphBitmap grown{glyph.width + 2 * margin, glyph.height + 2 * margin, glyph.left - margin, glyph.top + margin};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) {
            const int coverage = glyph.coverage[y * glyph.width + x];
            for (int row = 0; coverage != 0 && row < side; ++row)
                for (int column = 0; column < side; ++column) {
                    std::uint8_t& target = grown.coverage[(y + row) * grown.width + x + column];
                    // The lower bound is what earlier discs left here, so the strongest one wins
                    // and a negative sum changes nothing. With an entry of -127, full coverage of
                    // 255 gives 128, while a coverage of 100 adds nothing.
                    target =
                        static_cast<std::uint8_t>(std::clamp<int>(coverage + disc[row * side + column], target, 255));
                }
        }
    return grown;
}

}  // namespace

// `bytes` comes before the handles because members are destroyed in reverse order, and the open
// fonts still need it.
struct SdlTypesetter::Face {
    std::string bytes;
    FontHandle measuring;
    FontHandle drawing;
    // Rasterise accepts no size of 0, so the first glyph always sets one.
    int drawingSize = 0;
    std::unordered_map<char32_t, int> advances;
    std::unordered_map<std::uint64_t, int> kernings;
};

SdlTypesetter::SdlTypesetter(const Assets& assets) : m_assets(assets) {
    if (TTF_Init() != 0)
        ThrowSdlError("fonts cannot be used");
}

SdlTypesetter::~SdlTypesetter() {
    // The fonts must be closed before SDL_ttf shuts down, and the map itself would be destroyed
    // only after this body.
    m_faces.clear();
    TTF_Quit();
}

SdlTypesetter::Face* SdlTypesetter::Find(std::string_view font) {
    if (const auto known = m_faces.find(font); known != m_faces.end())
        return known->second.get();
    // The face has its final place on the heap before the fonts open, since moving a short string
    // would move the bytes under them.
    auto face = std::make_unique<Face>();
    const std::string stem = "fonts/" + std::string(font);
    face->bytes = m_assets.Read(stem + (m_assets.Exists(stem + ".ttf") ? ".ttf" : ".otf")).value_or("");
    face->measuring = Open(face->bytes, kMeasuringSize);
    face->drawing = Open(face->bytes, kMeasuringSize);
    if (!face->measuring || !face->drawing)
        face.reset();
    // A failure is stored as well, so the assets are searched only once for each name.
    return m_faces.emplace(font, std::move(face)).first->second.get();
}

bool SdlTypesetter::HasFont(std::string_view font) {
    return Find(font) != nullptr;
}

LineMetrics SdlTypesetter::Metrics(std::string_view font, float size) {
    const Face* face = Find(font);
    if (!face)
        return {};
    const TTF_Font* measuring = face->measuring.get();
    // SDL_ttf gives the descent as a negative number.
    return {Scaled(TTF_FontAscent(measuring), size), Scaled(-TTF_FontDescent(measuring), size),
            Scaled(TTF_FontLineSkip(measuring), size)};
}

float SdlTypesetter::Advance(std::string_view font, float size, char32_t character) {
    Face* face = Find(font);
    if (!face)
        return 0;
    // A new entry starts at 0 and keeps that if the glyph cannot be measured.
    const auto [advance, isNew] = face->advances.try_emplace(character);
    if (isNew)
        TTF_GlyphMetrics32(face->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance->second);
    return Scaled(advance->second, size);
}

float SdlTypesetter::Kerning(std::string_view font, float size, char32_t left, char32_t right) {
    Face* face = Find(font);
    if (!face)
        return 0;
    // The left character fills the upper 32 bits, so "AV" and "VA" have entries of their own.
    const auto [kerning, isNew] = face->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew)
        kerning->second = TTF_GetFontKerningSizeGlyphs32(face->measuring.get(), left, right);
    return Scaled(kerning->second, size);
}

GlyphBitmap SdlTypesetter::Rasterise(std::string_view font, int pixelSize, char32_t character, float outline) {
    Face* face = Find(font);
    if (!face || pixelSize <= 0)
        return {};
    TTF_Font* drawing = face->drawing.get();
    // The size is set only when it changes, as SDL_ttf drops its cached glyphs each time.
    if (face->drawingSize != pixelSize && TTF_SetFontSize(drawing, pixelSize) != 0)
        return {};
    face->drawingSize = pixelSize;

    // With a left of -3 the pen stands at x = 3 in the surface; with a top of 50 over an ascent of
    // 45 the baseline is at row 50.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(drawing, character, &left, nullptr, nullptr, &top, nullptr);
    const SdlHandle<SDL_Surface> surface(TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}));
    if (!surface)
        return {};
    // The surface is one line high, and larger where the glyph sticks out to the left or the top.
    GlyphBitmap glyph = CropToInk(*surface, std::max(0, -left), std::max(top, TTF_FontAscent(drawing)));
    return outline > 0 && !glyph.coverage.empty() ? Grow(glyph, outline) : glyph;
}

}  // namespace platform
