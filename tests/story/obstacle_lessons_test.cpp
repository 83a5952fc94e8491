/*
 * Checks the lessons that introduce obstacles: the right script opens on the level, its arrows
 * point at the right objects, and the level can be played afterwards. A table of lessons drives
 * one parameterised test, and a separate test covers the honey lesson, which appears in the middle
 * of play. Both enter a level with a prepared profile and then read the script while following its
 * arrows.
 */
#include "core/common/nodes_of.h"
#include "harness/auto_player.h"
#include "harness/levels.h"
#include "harness/reader.h"
#include "story/tutorial_dialog.h"
#include "support/story_test.h"
#include "table/cards/card.h"
#include "table/obstacles/obstacles.h"

#include <variant>

namespace {

using enum CardLockerType;

using Subject = std::variant<CardLockerType, CardTypes>;

// Subjects are lockers when written plainly and cards when written with CardTypes, which keeps the
// two kinds of WATER apart.
struct Lesson {
    int turnId;
    std::string_view script;
    std::vector<Subject> subjects;  // what its arrows point at, one after the other
};

// clang-format off
const Lesson kLessons[] = {
    {7, "locker_branch", {HOLDER}},
    {11, "locker_swamp", {SWAMP, SWAMP}},
    {16, "locker_stones", {STONE, HAMMER}},
    {21, "locker_snow", {SNOW, CardTypes::ICE}},
    {26, "locker_water", {WATER}},
    {31, "locker_fire", {FIRE, FIRE}},
    {36, "locker_sand", {SAND, SAND_SCOOP}},
    {41, "locker_spines", {SPINES, SWORD}},
    {46, "locker_waterfall", {CardTypes::WATER}},
    {51, "locker_lava", {LAVA}},
    {56, "locker_salt", {SALT}},
    {61, "locker_frozen", {FROZEN}},
    {66, "locker_flower", {FLOWER}},
    {71, "locker_moss", {MOSS, MOSS}},
    {76, "locker_wind", {SNOW, CardTypes::ICE, WIND}},
    {81, "locker_geyser", {GEYSER, GEYSER_STONE}},
    {86, "locker_blooming_flower", {BLOOMING_FLOWER, BLOOM}},
    {91, "locker_lizard", {LIZZARD}},
    {93, "locker_lizard_smal", {LIZZARD}},
    {96, "locker_crystal", {CRYSTAL}},
    {101, "locker_snow_turn_101", {SNOW, CardTypes::ICE}},
    {106, "locker_flamingo", {FLAMINGO}},
    {111, "locker_coral", {CORAL}},
    {116, "locker_flyingRocks", {FLYING_ROCKS}},
    {122, "locker_cloud", {CLOUDS}},
    {128, "locker_portal", {CARD_PORTAL}},
    {134, "locker_make_swamp_card", {MEKE_SWAMP_CARD}},
    {140, "locker_moving_lizzard", {MOVING_LIZZARD}},
    {146, "locker_scroll_closed_card", {SCROLL_CLOSED_CARD}},
    {152, "locker_card_bubble", {CARD_BUBBLE}},
    {158, "locker_energy_rock", {CARD_CLOSED_ENERGY, BALL_ENERGY}},
    {164, "locker_magical_rune", {MAGICAL_RUNE}},
};
// clang-format on

class ObstacleLessons : public StoryTest {
protected:
    // Works on a copy of the profile, which must have reached the turn before its first level is
    // loaded.
    void Enter(int turnId, const ProfileBuilder& profile) {
        Launch(ProfileBuilder(profile).ReachedTurn(turnId));
        LoadLevel(game(), turnId, 1);
    }

    /// Reads the script, and expects its arrows to point at these.
    void ReadAbout(std::string_view script, const std::vector<Subject>& subjects) {
        // Counts arrows across the whole script, so the order of subjects matters: for
        // "locker_stones" the first arrow must find a STONE and the second a HAMMER. One arrow too
        // many makes at() throw, and one too few fails the comparison at the end.
        std::size_t arrows = 0;
        Read(script, [&] {
            for (const Ref<Node>& arrow : tutorial().ArrowObjects()) {
                EXPECT_TRUE(PointsAt(*arrow, subjects.at(arrows++))) << tutorial().CurrentStep()->m_text;
            }
        });
        EXPECT_EQ(arrows, subjects.size());
    }

private:
    bool PointsAt(const Node& arrow, Subject subject) {
        const auto* cards = std::get_if<CardTypes>(&subject);
        const std::vector<Ref<Node>> objects =
            cards ? NodesOf(board().obstacles().GetCardsByType(*cards))
                  : NodesOf(board().obstacles().GetLockersByType(std::get<CardLockerType>(subject)));
        // Follows the arrow along its own x axis from 50 to 400 in steps of 10, turned into world
        // coordinates, so its rotation counts. It is enough that one of these points lies on an
        // object of the wanted kind, but a point covered by the note does not count, as the player
        // could not see the object there.
        for (int way = 50; way <= 400; way += 10) {
            const Vec2 point = arrow.ToWorld({static_cast<float>(way), 0});
            const auto isThere = [point](Ref<Node> obj) { return obj->WorldBounds().Contains(point); };
            if (std::ranges::any_of(objects, isThere) && !NoteBounds().Contains(point)) {
                return true;
            }
        }
        return false;
    }
};

class EveryObstacleLesson : public ObstacleLessons, public testing::WithParamInterface<Lesson> {};

TEST_P(EveryObstacleLesson, PointsAtItsObstacleOnTheShippedLevel) {
    const Lesson& lesson = GetParam();
    Enter(lesson.turnId, Veteran().WithoutFlag("last_tutor_turn"));
    // A fatal failure inside a helper ends just that helper. This wrapper ends the test too, so
    // that nothing is read from a script that never opened.
    ASSERT_NO_FATAL_FAILURE(WaitForScript(lesson.script));
    game().Frame();
    // Counted before the script is read, since reading can make the player use up an obstacle.
    const std::size_t obstacles = board().obstacles().All().size();
    ReadAbout(lesson.script, lesson.subjects);
    game().Wait(3);
    const bool hasThePlayerFeedOne = lesson.turnId == 11 || lesson.turnId == 31 || lesson.turnId == 86;
    // The bool counts as 1 or 0: on turns 11, 31 and 86 ten obstacles must become nine, and on
    // other turns they stay ten.
    EXPECT_EQ(board().obstacles().All().size(), obstacles - hasThePlayerFeedOne);
    ExpectPlayable();
}

// The script names become test names, so they must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Turns, EveryObstacleLesson, testing::ValuesIn(kLessons),
                         [](const auto& each) { return std::string(each.param.script); });

TEST_F(ObstacleLessons, HoneyIsExplainedWhenTheFirstSealBreaks) {
    Enter(146, Veteran().WithoutFlag("was_show_tutor_scroll_card"));
    WaitForPlay();
    AutoPlayer player(game(), {.topUp = true});
    // Plays one step per check until a script opens, for up to 300 seconds, because this lesson
    // waits for something to happen in play.
    ASSERT_TRUE(game().WaitUntil([&] { return player.Step(), bool(OpenScript()); }, 300));
    ReadAbout("locker_scroll_card", {CARD_HONEY});
    // The same player then finishes the level, which shows that the lesson did not block it.
    EXPECT_TRUE(player.PlayLevel().cleared);
}

}  // namespace
