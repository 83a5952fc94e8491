/*
 * Draws baked sprites off screen and compares the pixels read back, then watches which texture
 * pages stay in memory. `Draw` only collects quads in a list; `Develop` renders them and fills the
 * picture that `At` reads, so calls have to come in that order. The last two tests draw nothing:
 * they ask the cache for pages frame by frame and compare texture ids and bytes.
 */
#include "engine/render/sprite_catalog.h"
#include "engine/render/texture_cache.h"
#include "platform/headless/headless_device.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// From the SVG files of tests/assets to pixels: the baker, the catalog, the texture cache and the renderer together.
struct Studio {
    explicit Studio(platform::PixelSize size = {1920, 1080}) : machine({.screen = size, .testAssets = true}) {}

    const SpriteData& Sprite(const std::string& name) const { return *catalog.Find("images/test_bake/" + name); }

    /// Stretches the sprite's inked part over `area`.
    void Draw(const std::string& name, platform::ClipRect area, std::uint8_t alpha = 255, platform::Batch batch = {},
              bool grey = false) {
        const SpriteData::Area uv = Sprite(name).uv;
        const int first = static_cast<int>(list.vertices.size());
        // Gives the corners in the order top left, top right, bottom left, bottom right. The alpha
        // goes into all four colour channels because colours are premultiplied, so 128 dims the
        // sprite and its coverage alike.
        for (const float down : {0.0F, 1.0F})
            for (const float across : {0.0F, 1.0F})
                list.vertices.push_back({area.x + across * area.width, area.y + down * area.height,
                                         uv.x + across * uv.width, uv.y + down * uv.height, alpha, alpha, alpha,
                                         alpha});
        // The caller's batch brings only its clip and blending; texture and index range are filled
        // in here.
        batch.texture = textures.Texture(Sprite(name).page, grey);
        batch.firstIndex = static_cast<int>(list.indices.size());
        batch.indexCount = 6;
        list.batches.push_back(batch);
        // Two triangles that share the diagonal from top right to bottom left. The offset `first`
        // is needed because all quads share one vertex list.
        for (const int corner : {0, 1, 2, 1, 3, 2})
            list.indices.push_back(first + corner);
    }

    void Develop() {
        machine.screen.Present(list);
        picture = machine.screen.ReadPixels();
    }

    std::vector<double> At(int x, int y) const {
        // Positions are given for a screen 1080 high and scaled to the real one: x 300 is column
        // 125 at a height of 450.
        const std::uint8_t* pixel = picture.At(x * picture.height / 1080, y * picture.height / 1080);
        return {pixel, pixel + 3};
    }

    // The order of these members matters: the catalog is built from the machine's assets, and the
    // texture cache from both.
    platform::HeadlessDevice machine;
    SpriteCatalog catalog{machine.assets};
    TextureCache textures{machine.device(), catalog};
    platform::DrawList list;
    platform::Image picture;
};

auto IsColour(double red, double green, double blue) {
    return testing::Pointwise(testing::DoubleNear(3), {red, green, blue});
}

TEST(BakedSprites, KeepTheirNativeSizeAndSlicesWhenTrimmed) {
    const Studio studio;
    const SpriteData& dot = studio.Sprite("white_dot");
    EXPECT_EQ(std::tuple(dot.width, dot.height, dot.trim.x, dot.trim.y, dot.trim.width),
              std::tuple(100, 60, 58, 8, 24));
    // The trimmed margin is back in these pixels: the ink spans x 58 to 82, so 70 is opaque and 50
    // is clear.
    const platform::Image pixels = studio.textures.Pixels(dot);
    EXPECT_EQ(pixels.At(70, 20)[3], 255);
    EXPECT_EQ(pixels.At(50, 20)[3], 0);

    const SpriteData::Borders slice = studio.Sprite("red").slice;
    // Four different values, so that two swapped sides would show.
    EXPECT_EQ(std::tuple(slice.left, slice.top, slice.right, slice.bottom), std::tuple(1, 2, 3, 4));
    EXPECT_EQ(studio.catalog.List("images/test_bake").size(), 3U);
}

TEST(BakedSprites, BlendCleanlyAtEveryDensity) {
    // One screen below the height of 1080, one at it and one above, so that sprites are drawn at
    // several densities.
    for (const platform::PixelSize size : {platform::PixelSize{800, 450}, {1920, 1080}, {2880, 1620}}) {
        SCOPED_TRACE(size.width);
        Studio studio(size);
        studio.Draw("red", {0, 0, 600, 600});
        studio.Draw("white_dot", {100, 100, 400, 400});
        studio.Draw("blue", {0, 520, 100, 80}, 128);
        studio.Draw("blue", {100, 520, 100, 80}, 128, {.additive = true});
        studio.Draw("blue", {200, 520, 200, 80}, 255, {.clip = {{200, 520, 100, 80}}});
        studio.Draw("red", {700, 0, 100, 100}, 255, {}, true);
        studio.Develop();

        // A dark fringe round the dot, or a neighbour bleeding in at the square's edges, would take red away.
        for (int x = 0; x < 596; ++x) {
            ASSERT_GE(studio.At(x, 300)[0], 252) << x;
            ASSERT_THAT(studio.At(x, 0), IsColour(255, 0, 0)) << x;
        }
        EXPECT_THAT(studio.At(300, 300), IsColour(255, 255, 255));
        // Blue at 128 of 255 leaves 127 of the red below. The additive one beside it keeps the
        // full 255 and adds its 128.
        EXPECT_THAT(studio.At(50, 560), IsColour(127, 0, 128));
        EXPECT_THAT(studio.At(150, 560), IsColour(255, 0, 128));
        EXPECT_THAT(studio.At(250, 560), IsColour(0, 0, 255));
        // The last blue quad reaches to 400 but is clipped at 300, so the red square still shows
        // here.
        EXPECT_THAT(studio.At(350, 560), IsColour(255, 0, 0));
        // Grey is a weighted sum in which red counts 0.299, and 255 times that is 76.
        EXPECT_THAT(studio.At(750, 50), IsColour(76, 76, 76));
    }
}

TEST(BakedSprites, PagesThatTheNextSceneDoesNotDrawAreDropped) {
    Studio studio;
    const int page = studio.Sprite("red").page;
    // The grey version is a second texture of the same page, as large as the plain one. Nobody
    // asks for it after the scene change, so half of the bytes must go.
    studio.textures.Texture(page, true);
    const platform::TextureId kept = studio.textures.Texture(page);
    const std::size_t both = studio.textures.BytesInUse();
    studio.textures.EndFrame();

    studio.textures.OnSceneChanged();
    for (int frame = 0; frame < 200; ++frame) {
        // Asking for the texture is what marks it as used in this frame, so it must keep its id
        // throughout.
        ASSERT_EQ(studio.textures.Texture(page), kept);
        studio.textures.EndFrame();
    }
    EXPECT_EQ(studio.textures.BytesInUse(), both / 2);
}

TEST(BakedSprites, APrefetchedPageTakesOverTheTextureOfOneLeftBehindButNotOfOneInUse) {
    Studio studio;
    const auto fetch = [&](int part) {
        const int page = studio.catalog.Find("images/map/parts/back_part_" + std::to_string(part))->page;
        studio.textures.Prefetch(page);
        return studio.textures.Texture(page);
    };
    studio.textures.EndFrame();
    const platform::TextureId first = fetch(1);
    // Page 1 is in use in this same frame, so page 2 cannot have its texture.
    const platform::TextureId second = fetch(2);
    ASSERT_NE(first, second);
    const std::size_t bytes = studio.textures.BytesInUse();
    studio.textures.EndFrame();

    EXPECT_EQ(fetch(1), first);
    // A new frame has begun in which only page 1 was asked for, so page 3 may take over the
    // texture of page 2 and no memory is added.
    EXPECT_EQ(fetch(3), second);
    EXPECT_EQ(studio.textures.BytesInUse(), bytes);
    // Its old texture now belongs to page 3, which is in use in this frame, so page 2 must get
    // another.
    EXPECT_NE(fetch(2), second);
}

}  // namespace
}  // namespace engine
