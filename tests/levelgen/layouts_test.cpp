/*
 * Runs the level rules over all stored layouts and over small faulty ones made by hand. SlotsOf
 * reads a level's layout, and FindFault returns an empty string when it finds nothing wrong or a
 * description otherwise. Further tests check that levels differ from one another and that the
 * sizes used by the rules match the real pieces.
 */
#include "rules/validator.h"
#include "support/table_test.h"
#include "table/cards/level_layout.h"
#include "table/obstacles/locker_names.h"

#include <map>
#include <set>

using namespace levelgen;
using testing::HasSubstr;

namespace {

class Layouts : public TableTest {
protected:
    void SetUp() override { Boot(); }

    static std::vector<CardInfo> SlotsOf(Level level) {
        // A layout that cannot be read counts as having no slots.
        return ReadLayout(LayoutPath(level.turnId, level.handId)).value_or(std::vector<CardInfo>());
    }
    static std::string NameOf(Level level) { return Format("{0}-{1}", level.turnId, level.handId); }
};

TEST_F(Layouts, EveryLevelKeepsTheRules) {
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_EQ(AllLevels().size(), 836U);
    for (const Level level : AllLevels()) {
        EXPECT_EQ(FindFault(SlotsOf(level), level), "") << NameOf(level);
    }
}

TEST_F(Layouts, NoTwoAreAlikeAndNoFamilyReturnsWithinTenLevels) {
    std::map<std::set<std::tuple<float, float, float>>, std::string> figures;
    std::map<std::string, int> lastSeen;
    int number = 0;
    for (const Level level : AllLevels()) {
        // A set of places and angles, so neither the order of the slots nor the card names can
        // make two equal figures look different.
        std::set<std::tuple<float, float, float>> figure;
        for (const CardInfo& slot : SlotsOf(level)) {
            figure.emplace(slot.m_centerPos.x, slot.m_centerPos.y, slot.m_angle);
        }
        // When the figure is already known, emplace returns the earlier entry, so a failure shows
        // the names of both levels.
        EXPECT_EQ(figures.emplace(figure, NameOf(level)).first->second, NameOf(level));

        const std::string family = Resources::LoadXml(LayoutPath(level.turnId, level.handId))->AttributeOr("family");
        // The gap must exceed 10: a family last seen at number 5 may return at 16, not at 15.
        EXPECT_TRUE(!lastSeen.contains(family) || number - lastSeen[family] > 10) << NameOf(level);
        lastSeen[family] = number++;
    }
    EXPECT_GE(lastSeen.size(), 40U);
}

// The rules reckon with boxes of their own, so that they need no scene.
TEST_F(Layouts, TheRulesKnowTheSizeOfEachObstacle) {
    for (const Mechanic& mechanic : AllMechanics()) {
        for (const auto& images : {mechanic.needed, mechanic.optional}) {
            for (const std::string_view image : images) {
                // Lockers are measured on the collider of their real template; other pieces are
                // expected to have the size of a card.
                const Vec2 size =
                    IsLocker(image) ? Instantiate<BoxCollider>(LoadLockerTemplate(image), {})->Size() : kCardSize;
                EXPECT_EQ(PieceKindOf(image)->size, size) << image;
            }
        }
    }
}

TEST_F(Layouts, TheValidatorNamesWhatIsWrong) {
    const Slot loner{"random_card", {-500, 0}};
    // The expected text is a fragment of the fault, so the wording around it may change. The place
    // in the list matters as well as the position: the two hammer cases differ in both and expect
    // different faults.
    const struct {
        Level level;
        Layout layout;
        std::string fault;
    } cases[] = {
        {{2, 1}, {loner, {"random_cart", {}}}, "unknown name"},
        {{2, 1}, {loner, {"random_card_fire", {}}}, "another turn"},
        {{2, 1}, {loner, {"random_card", {0, -200}}}, "outside the table"},
        {{2, 1}, {loner, {"random_card", {-340, 0}}}, "too close"},
        {{26, 2}, {loner, {"random_card_water", {}}}, "scoop is missing"},
        {{16, 2}, {loner, {"random_card_stone", {}}, {"hammer", {400, 0}}}, "would act at once"},
        {{16, 2}, {loner, {"hammer", {0, 120}}, {"random_card_stone", {}}}, "can't be reached"},
        {{26, 2}, {{"random_card_water", {-500, 120}}, {"scoop", {-500, 0}}, loner}, "covers a card unseen"},
        {{41, 2}, {{"sword", {-500, 120}}, loner, {"spines_1", {}}}, "1 keys for 3"},
        {{11, 1}, {{"random_card_swamp", {-500, 100}}, loner}, "the tutorial needs"},
    };
    for (const auto& [level, layout, fault] : cases) {
        std::vector<CardInfo> slots;
        for (const Slot& slot : layout) {
            // Members not named here, the angle among them, keep their defaults.
            slots.push_back({.m_centerPos = slot.position, .m_scale = {1, 1}, .m_cardName = slot.image});
        }
        EXPECT_THAT(FindFault(slots, level), HasSubstr(fault));
    }
}

}  // namespace
