/*
 * Checks how the map's land moves under flings, drags and scripted moves, and that its parts cover
 * the screen at each step. The container's x is the position of the map, and FollowView fits the
 * parts to it after it has been set by hand. Chapter positions are measured from the middle of the
 * screen, so x near 0 means centred. The last case watches texture memory over a long way, as
 * parts left behind should give theirs back.
 */
#include "map/chapters/chapters.h"
#include "map/land/map_dragging.h"
#include "map/land/map_land.h"
#include "support/map_test.h"

#include <algorithm>
#include <cmath>

namespace {

class LandTest : public MapTest {
protected:
    float MapX() { return map().land().Container()->Position().x; }

    /// The parts fill the screen edge to edge, and none lies far outside it.
    testing::AssertionResult LandFillsScreen() {
        std::vector<engine::Rect> parts;
        for (const Ref<Node>& part : Scene::Find("BackContainer/Back")->Children()) {
            parts.push_back(part->WorldBounds());
        }
        // The sweep below needs the parts from left to right, and the children may come in another
        // order.
        std::ranges::sort(parts, {}, [](const engine::Rect& part) { return part.min.x; });
        const Vec2 half = Screen::Size() / 2;
        // Holds the right edge of the land joined up so far. With a half width of 960, parts from
        // -965 to 0 and from 0 to 970 move it from -960 to 0 and then to 970, which passes.
        // Without parts it stays at -960 and fails.
        float covered = -half.x;
        for (const engine::Rect& part : parts) {
            // A part must touch the covered stretch, give or take 0.01 for rounding, and span the
            // full height by itself.
            const bool joins = part.min.x <= covered + 0.01f && part.min.y <= -half.y && part.max.y >= half.y;
            if (!joins || part.max.x < -half.x - 20 || part.min.x > half.x + 20) {
                return testing::AssertionFailure()
                       << "a gap or a stray part at " << part.min.x << ", map at " << MapX();
            }
            covered = part.max.x;
        }
        return testing::AssertionResult(covered >= half.x) << "the land ends at " << covered;
    }

    void Fling(Vec2 step) {
        // The finger starts half a step before the middle and rests long enough not to count as a
        // tap on a chapter. The whole step then comes in a single move, which gives the release
        // its high speed.
        game().Press(-step / 2);
        game().Wait(0.2f);
        game().Move(-step / 2 + Vec2{0, 1});
        game().Move(step / 2);
        game().Release();
    }
};

TEST_F(LandTest, TheWildestFlingsLeaveNoGapAndStopAtBothEnds) {
    for (const platform::PixelSize screen : {platform::PixelSize{1440, 1080}, {1920, 1080}, {2520, 1080}}) {
        Launch(Traveller(1), {.screen = screen});
        for (const float direction : {-1.0f, 1.0f}) {
            for (int fling = 0; fling < 6; ++fling) {
                Fling(Vec2{1300, 500} * direction);  // its glide's first steps are half a screen each
                // Checks each frame of the glide, since a gap may show for one frame only.
                for (int frame = 0; frame < 35; ++frame) {
                    ASSERT_TRUE(LandFillsScreen());
                    game().Frame();
                }
            }
            // Flinging left must stop with the right edge of the clouds at the right of the
            // screen, flinging right with the left edge of part_0 at the left. The minus sign lets
            // both be compared with the same half width.
            const engine::Rect end = Scene::Find(direction < 0 ? "clouds" : "part_0")->WorldBounds();
            EXPECT_NEAR(direction < 0 ? end.max.x : -end.min.x, Screen::Size().x / 2, 0.01);
        }
        // Sets the position past the dragging, so the parts must be found afresh and not moved on
        // one by one.
        map().land().Container()->SetLocalX(-20000);
        map().land().FollowView();
        EXPECT_TRUE(LandFillsScreen()) << "after a step of many screens";
    }
}

TEST_F(LandTest, FollowsTheFingerAndGlidesOnWithItsLastSpeedEvenAfterARest) {
    Launch(Traveller(30));
    const float start = MapX();
    game().Press({0, -400});
    game().Move({50, -400});  // 3000 units a second
    EXPECT_NEAR(MapX(), start + 50, 0.1);
    game().Wait(1);
    game().Release();
    game().Wait(0.6f);
    // 50 units of drag and 300 of glide. The second of rest before the release takes nothing from
    // the speed.
    EXPECT_NEAR(MapX(), start + 350, 0.5);
}

TEST_F(LandTest, APressThatBeganWhileBlockedDragsFromWhereItIsWhenFreed) {
    Launch(Traveller(30));
    game().Tap(Vec2{-600, -480});
    game().Wait(0.6f);
    const float start = MapX();

    // A second touch blocks dragging, so the 200 units moved meanwhile are lost.
    game().device().input.touchCount = 2;
    game().Press({300, -480});
    game().Move({500, -480});
    EXPECT_EQ(MapX(), start);

    game().device().input.touchCount = 1;
    game().Wait(0.1f);
    EXPECT_EQ(MapX(), start);
    game().Move({520, -480});
    // Only the 20 units since the block ended count. Measuring from the first press would make the
    // map jump by 220.
    EXPECT_NEAR(MapX(), start + 20, 0.1);
}

TEST_F(LandTest, OpensOnTheLastChapterButReturnsToTheOnePlayed) {
    Launch(Traveller(12));
    EXPECT_NEAR(map().chapters().PositionOf(12).x, 0, 0.1);
    WinLevel(7, 2);
    // The view goes to the chapter just played, while the avatar stays at the newest one.
    EXPECT_NEAR(map().chapters().PositionOf(7).x, 0, 0.1);
    EXPECT_TRUE(LandFillsScreen());
    EXPECT_EQ(AvatarTurn(), 12);
    EXPECT_THAT(Globals.gSavedMapParts, testing::IsEmpty());
}

TEST_F(LandTest, AScriptedMoveCentresTheChapterBehindItsSelection) {
    Launch(Traveller(30));
    map().dragging().MoveMapToNeededLevel(20);
    game().Wait(6);
    EXPECT_NEAR(map().chapters().PositionOf(20).x, 0, 0.1);
    EXPECT_THAT(OpenDialogNames(), testing::ElementsAre("SelectLevelDialog"));
    EXPECT_TRUE(LandFillsScreen());
}

TEST_F(LandTest, LongDragToTheEndLetsGoOfThePicturesBehind) {
    Launch(Traveller(1));
    const auto drawFrames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) {
            game().Frame();
            game().engine().Draw();
        }
    };
    const auto bytesAt = [&](int turnId) {
        // Walks right in steps of at most 400 until the chapter is within 1 unit of the middle,
        // drawing a frame after each. A chapter already left of the middle ends the loop at once,
        // so calls must go from lower to higher chapters.
        for (float left = 0; (left = map().chapters().PositionOf(turnId).x) > 1; drawFrames(1)) {
            map().land().Container()->SetLocalX(MapX() - std::min(left, 400.0f));
            map().land().FollowView();
        }
        // Memory is read after 200 frames at rest, not in the middle of the scroll.
        drawFrames(200);
        return game().engine().TextureBytes();
    };
    // 12 MiB, the most that may be added between chapters 20 and 150.
    constexpr std::size_t kAFewParts = std::size_t{12} << 20;
    const std::size_t early = bytesAt(20);
    EXPECT_LT(bytesAt(150), early + kAFewParts);
}

}  // namespace
