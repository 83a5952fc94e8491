/*
 * Renders small scenes on a headless device and compares single pixels with the expected colours,
 * then counts the batches of a crowded scene. The pixel tests build nodes with Make, call Shoot to
 * draw and copy the screen into m_shot, and sample that copy by world position through PixelAt. A
 * change to the scene after Shoot therefore stays invisible until the next Shoot.
 */
#include "engine/engine_fixture.h"

#include <array>
#include <ctime>
#include <iostream>

namespace {

using ::testing::DoubleNear;
using ::testing::Pointwise;

class Drawing : public EngineTest {
protected:
    void Shoot() {
        m_engine->Draw();
        m_shot = m_device.screen.ReadPixels();
    }

    std::array<double, 3> PixelAt(Vec2 world) const {
        const Vec2 screen = Screen::FromWorld(world);
        // Screen y and image rows run in opposite directions, so the row is the height minus y.
        // Fractions are cut off, so sample points should keep a few units away from an edge.
        const std::uint8_t* pixel = m_shot.At(static_cast<int>(screen.x), m_shot.height - static_cast<int>(screen.y));
        return {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0};
    }

    // 0.02 is about five steps of an 8-bit channel, enough for alpha 0x80 (128 / 255 = 0.502) to
    // pass as one half.
    static auto Is(double r, double g, double b) { return Pointwise(DoubleNear(0.02), std::array{r, g, b}); }

    platform::Image m_shot;
};

TEST_F(Drawing, GoesByLayerThenOrderThenPlaceInTheTree) {
    Define("patch", R"(<image sprite="ui/white" size="100 100"/>)");
    Make(R"(<node>
        <node sorting="HudLayer 0"><use template="patch" color="#FF0000"/></node>
        <use template="patch" sorting="CardsLayer 9" size="300 100" color="#00FF00"/>
        <use template="patch" sorting="CardsLayer 1" size="500 100" color="#0000FF"/>
        <use template="patch" pos="0 200" color="#FF0000"/>
        <use template="patch" pos="0 200" color="#00FF00"/>
        <node pos="0 400" alpha="0.5"><use template="patch" alpha="0.5"/></node>
        <node pos="0 -200"><use template="patch" color="#FF0000"/><use template="patch" color="#0000FF" additive="1"/></node>
        <use template="patch" pos="400 0" fill="0.5" fill-from="bottom"/>
        <node pos="600 0" size="40 100"><Mask/><use template="patch"/></node></node>)");

    Shoot();

    // The three sorted patches overlap at x 0 and are told apart by width: red reaches to 50,
    // green to 150, blue to 250. HudLayer wins although it comes first in the tree, and order 9
    // beats order 1 within CardsLayer.
    EXPECT_THAT(PixelAt({0, 0}), Is(1, 0, 0));
    EXPECT_THAT(PixelAt({100, 0}), Is(0, 1, 0));
    EXPECT_THAT(PixelAt({200, 0}), Is(0, 0, 1));
    // With equal layer and order, the later sibling covers the earlier.
    EXPECT_THAT(PixelAt({0, 200}), Is(0, 1, 0));
    // Alpha multiplies down the tree: white at 0.5 * 0.5 over black gives 0.25.
    EXPECT_THAT(PixelAt({0, 400}), Is(0.25, 0.25, 0.25));
    EXPECT_THAT(PixelAt({0, -200}), Is(1, 0, 1));
    // The patch spans y -50 to 50 and is half filled from the bottom, so -10 is painted and 10 is
    // not.
    EXPECT_THAT(PixelAt({400, -10}), Is(1, 1, 1));
    EXPECT_THAT(PixelAt({400, 10}), Is(0, 0, 0));
    // The mask spans x 580 to 620 and the patch 550 to 650, so 630 lies on the patch but is cut
    // away.
    EXPECT_THAT(PixelAt({610, 0}), Is(1, 1, 1));
    EXPECT_THAT(PixelAt({630, 0}), Is(0, 0, 0));
}

TEST_F(Drawing, AVeilDimsWhatIsBehindItAndAHollowSpriteLeavesItsMiddle) {
    Make(R"(<node><image sprite="ui/white" size="600 600"/><image sprite="cards/card_shadow" pos="0 200"/>
        <image color="#00000080"><Veil/></image><image sprite="ui/white" size="40 40"/></node>)");
    Shoot();
    // The small white square comes after the veil and is not dimmed; at x 100 the veil halves the
    // white behind it.
    EXPECT_THAT(PixelAt({0, 0}), Is(1, 1, 1));
    EXPECT_THAT(PixelAt({100, 0}), Is(0.5, 0.5, 0.5));
    EXPECT_THAT(PixelAt({0, 200}), Is(0.5, 0.5, 0.5));
    // 60 units from its centre the shadow itself darkens the white as well, so the result falls
    // below the veil's plain half.
    EXPECT_LT(PixelAt({60, 200})[0], 0.4);
}

// The two white sprites share an image and invite merging, but drawing them together would put the
// green square beneath the card that lies between them.
TEST_F(Drawing, BatchingNeverChangesWhatCoversWhat) {
    Make(R"(<node><image sprite="ui/white" size="300 300" color="#FF0000"/><image sprite="cards/card_closed_1"/>
        <image sprite="ui/white" size="40 40" color="#00FF00"/></node>)");
    Shoot();
    EXPECT_THAT(PixelAt({0, 0}), Is(0, 1, 0));
}

TEST_F(Drawing, SoftEdgesLeaveNoDarkFringe) {
    Make(
        R"(<node><image sprite="ui/white" size="400 400"/><image sprite="particles/star" scale="3.3" angle="17"/></node>)");
    Shoot();
    // The samples run along a slanted line across the turned, scaled star. White blended over
    // white stays white, so dark colour carried in by an edge would show.
    for (float x = -150; x < 150; ++x) {
        ASSERT_THAT(PixelAt({x, x / 3}), Is(1, 1, 1)) << x;
    }
}

TEST_F(Drawing, ABusySceneTakesFewDrawCalls) {
    // Each round adds four nodes, one of them inactive, which makes 1000. The grid has 25 columns,
    // from x -840 to 840, and 10 rows.
    for (int i = 0; i < 250; ++i) {
        const Ref<Node> card = Make(R"(<node><image sprite="cards/card_shadow"/><image sprite="cards/7_clubs"/>
            <image sprite="ui/icon_star" active="0"/></node>)");
        card->SetLocalPosition({static_cast<float>(i % 25 * 70 - 840), static_cast<float>(i / 25 * 90 - 400)});
        // These moves last far longer than the 300 measured frames, which cover 5 seconds, so all
        // 150 are still running at the end.
        if (i < 150) {
            Tween::Move(card, Vec2{}, 100).Ease(Ease::InOutSine);
        }
    }
    EXPECT_LT(m_engine->BuildDrawList().batches.size(), 20);

    // A measurement for whoever reads the output; a busy machine must not fail the test.
    constexpr int kFrames = 300;
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < kFrames; ++frame) {
        Frames(1);
        m_engine->BuildDrawList();
    }
    std::cout << "1000 nodes, 150 tweens: "
              << 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kFrames << " ms a frame, "
              << m_engine->BuildDrawList().batches.size() << " draw calls\n";
}

}  // namespace
