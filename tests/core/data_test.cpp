/*
 * Checks the data the game ships with and the code that reads it: text tables, templates, settings
 * and weighted choices. Shipped data is held against rules that the game relies on, such as levels
 * that can be unlocked with the stars within reach. Broken data is put in place of the real files
 * to see that each fault is reported and the sound parts are still read. Errors are collected by
 * the game and taken out by the test, so an expected one has to be taken as well.
 */
#include "core/texts/game_text_manager.h"
#include "support/game_test.h"

#include <map>
#include <set>

namespace {

using namespace CommonFunctions;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Pair;
using testing::SizeIs;

class DataTest : public GameTest {
protected:
    // The settings are copied into the callback, which therefore doesn't depend on the argument's
    // lifetime. The empty map scene keeps a board from being built on settings that are broken on
    // purpose.
    void BootWithSettings(std::string settings) {
        Boot({.profile = ProfileBuilder().Xml(), .prepare = [settings](platform::HeadlessDevice& device) {
                  device.assets.Put("data/game_settings.xml", settings);
                  device.assets.Put("scenes/map.xml", "<scene/>");
              }});
    }
};

/// Each text as its id and the placeholders it holds.
std::set<std::string> Signatures(const std::string& postfix) {
    std::set<std::string> signatures;
    for (const auto& [id, text] : GameTextManager::ParseGameText(*Resources::LoadText("data/game_texts" + postfix))) {
        std::string signature = ToString(id);
        for (const char* placeholder : {"{0}", "{1}", "{2}", "{3}"}) {
            // Notes whether a placeholder occurs, not how often or in what order, so a translation
            // may move or repeat it. Text 12 with two of them gives "12{0}{1}".
            signature += engine::Contains(text, placeholder) ? placeholder : "";
        }
        signatures.insert(signature);
    }
    return signatures;
}

TEST_F(DataTest, TheFourTextTablesHoldTheSameIdsAndPlaceholders) {
    Launch();
    for (const char* postfix : {"", "_de", "_fr"}) {
        EXPECT_THAT(Signatures(postfix), testing::ContainerEq(Signatures("_en"))) << "game_texts" << postfix;
    }
}

/// A template that names a picture, a child, a clip or a text that isn't there fails to load.
TEST_F(DataTest, EveryTemplateLoads) {
    Launch();
    // These live only inside the options dialog, or while a service shows its screen.
    const std::set<std::string> dependent = {"prefabs/debug/cheat_panel", "prefabs/services/HouseAdvert",
                                             "prefabs/services/PurchaseSheet"};
    const Ref<Node> holder = Node::Create("holder");
    const std::vector<std::string> files = game().device().assets.List("prefabs");
    // If the listing were empty, the loop below would pass without loading anything.
    ASSERT_THAT(files, testing::Contains("prefabs/game/card.xml"));
    for (const std::string& file : files) {
        const std::string path = file.substr(0, file.rfind('.'));
        // Files with clips are animations, not templates, and can't be instantiated.
        if (!dependent.contains(path) && !engine::Contains(*game().device().assets.Read(file), "<clips>")) {
            EXPECT_NO_THROW(Instantiate(path, holder)) << path;
            // Taking the errors in each round ties them to the template that caused them.
            EXPECT_THAT(game().TakeErrors(), testing::IsEmpty()) << path;
        }
    }
}

TEST_F(DataTest, TheSystemLanguageChoosesTheTable) {
    // Spanish has no table of its own and falls back to English.
    for (const auto& [language, music] :
         {std::pair{"ru", "Музыка"}, {"de", "Musik"}, {"fr", "Musique"}, {"es", "Music"}}) {
        Launch({}, {.language = language});
        EXPECT_EQ(GameText(608), music);
    }
    EXPECT_EQ(GameText(-4), "no text");
    EXPECT_THAT(game().TakeErrors(), ElementsAre(HasSubstr("Text not found! TextId -4")));
}

TEST_F(DataTest, ATextTableSkipsCommentsAndReportsBadLines) {
    Launch();
    EXPECT_THAT(GameTextManager::ParseGameText("1 a b  \r\n2 \r3\n 4 x\n5 http://x\n6 --/\n7 old\n7 new\nx y"),
                ElementsAre(Pair(0, "y"), Pair(1, "a b "), Pair(2, ""), Pair(7, "new")));
    EXPECT_THAT(game().TakeErrors(), SizeIs(2));
}

TEST_F(DataTest, TheSettingsAgreeWithTheRules) {
    Launch();
    constexpr int kTopLevel = 17, kSmallestLayout = 5;
    const char* const companions[] = {"wizard", "guard", "beduin", "elven", "dwarf", "mermaid"};
    EXPECT_LE(GetStaminaToCompanionUseByLvlUp("wizard"), Profile().m_stamina);
    // A level gives at most three stars, so the first level-up has to take more than one level.
    EXPECT_GT(GetStarsCountByLvlUp(1), 3);
    EXPECT_EQ(GetStarsCountByLvlUp(kTopLevel + 1), 0);
    ASSERT_EQ(Globals.gStar1Coeff.size(), Globals.gStar2Coeff.size());

    for (int level = 0; level <= kTopLevel; ++level) {
        SCOPED_TRACE(level);
        // The stamina a companion needs is looked up without a level argument, so the player's
        // level is set first.
        Profile().SetIntFlag(Flag::kLevelUp, level);
        // Cleared each time, as the call below only has to set it; a value left from the level
        // before would hide a failure.
        Globals.gNeedUpgradeStr = false;
        EXPECT_TRUE(GetCompanionsSettingsByLvlUp(level));
        EXPECT_EQ(Globals.gNeedUpgradeStr, level > 5);
        // The six companions belong to levels 0 to 5. The first half of the condition also keeps
        // the index inside the array.
        EXPECT_TRUE(level > 5 || GetCompanionsNameByLvlUp(level) == companions[level]);
        for (const char* companion : companions) {
            EXPECT_GT(GetStaminaToCompanionUseByLvlUp(companion), 0);
            EXPECT_LE(GetStaminaToCompanionUseByLvlUp(companion), GetMaxStaminaByLvlUp(level));
        }
        EXPECT_TRUE(level == 0 || GetStarsCountByLvlUp(level) > GetStarsCountByLvlUp(level - 1));
        EXPECT_TRUE(Globals.gFindResProbByLevelUp.contains(level));
        // The number of cards for a star is cut to a whole one. Even in the smallest layout the
        // first must need at least one card, and the second more than the first.
        const int first = static_cast<int>(GetStarSeriesProcent(1) * kSmallestLayout);
        EXPECT_GT(first, 0);
        EXPECT_GT(static_cast<int>(GetStarSeriesProcent(2) * kSmallestLayout), first);
    }

    int reachableStars = 0;
    for (int turn = 1; turn <= Globals.gLastTurnOnUpdate; ++turn) {
        const LocInfo* location = Globals.gLocationsInfo.GetInfo(turn);
        ASSERT_TRUE(location) << turn;
        EXPECT_TRUE(Sprite::Find("game/back/" + location->m_backName)) << turn;
        EXPECT_NE(GameText(location->m_locNameId), "no text");
        // Compared before this turn's own stars are added, so a lock can ask for at most two
        // thirds of what the earlier turns offer. For turn 1 that is 0.
        EXPECT_LE(GetCountStarsToUnlock(turn), reachableStars * 2 / 3) << turn;
        reachableStars += 3 * GetHandCountInTurn(turn);
    }
    EXPECT_LE(GetStarsCountByLvlUp(kTopLevel), reachableStars * 2 / 3);
}

TEST_F(DataTest, BadSettingsAreNamedAndTheRestIsRead) {
    BootWithSettings(R"(<settings SCORE_STAR_1="40 x 60" SCORE_STAR_2="70 80">
      <companions_settings><wizard cooldown_cards="often" charge_energy="9"/></companions_settings>
      <location><fen turns="3" text_id="1"/><glade turns="1 9" text_id="2" back="b"/></location>
      <locks turn_30="5" turn_20="many" turn_10="2" turn_010="3"/>
      <max_stamina_to_levelup level_a="1" my_level_12="70"/>
      <found_resources_prob><level_2 never="junk" energy_bottle="0.5"/></found_resources_prob>
    </settings>)");

    // Other errors may come too, as these settings lack whole sections.
    EXPECT_THAT(game().TakeErrors(),
                IsSupersetOf({HasSubstr("SCORE_STAR_1"), HasSubstr("characters_dialogs"), HasSubstr("cooldown_cards"),
                              HasSubstr("charge_energy_leveluped"), HasSubstr("fen"), HasSubstr("turn_20"),
                              HasSubstr("turn_010"), HasSubstr("level_a")}));
    // The stray "x" is reported and skipped, while the numbers on both sides of it are kept.
    EXPECT_THAT(Globals.gStar1Coeff, ElementsAre(40, 60));
    EXPECT_EQ(Globals.gCompanionsSettings["wizard"].m_manacost, 9);
    // The faulty fen is dropped, so turn 3 falls to glade, which covers 1 to 9.
    EXPECT_EQ(Globals.gLocationsInfo.GetInfo(3)->m_iconName, "glade");
    // turn_010 is turn 10 again: it is reported, and the first value, 2, stays.
    EXPECT_THAT(std::vector(Globals.gLocksSettings.begin(), Globals.gLocksSettings.end()),
                ElementsAre(Pair(30, 5), Pair(10, 2)));
    EXPECT_EQ(GetMaxStaminaByLvlUp(12), 70);
    // The entry whose weight isn't a number must not take part, which leaves one possible result
    // and makes the random draw certain.
    EXPECT_EQ(Globals.gFindResProbByLevelUp[2].GetRandomValue(), "energy_bottle");
}

TEST_F(DataTest, WithoutSettingsTheQueriesGiveNeutralAnswers) {
    // The tag is never closed, so there is no root element and nothing can be read.
    BootWithSettings("<settings");
    EXPECT_EQ(GetStarSeriesProcent(1), 0);
    EXPECT_EQ(Profile().GetCurrentManaProgress(), 1);
    EXPECT_EQ(Profile().GetCurrentStarsProgress(), 1);
    EXPECT_EQ(GetStaminaToCompanionUseByLvlUp("wizard"), 1000);
    EXPECT_THAT(game().TakeErrors(), testing::Contains(HasSubstr(std::string(kNoRootElement))));
}

TEST_F(DataTest, AWeightedChoiceFollowsItsWeights) {
    Launch();
    RandomProb choice;
    EXPECT_EQ(choice.GetRandomValue(), "");
    choice.AddValue("rare", 1);
    choice.AddValue("common", 3);
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        ++counts[choice.GetRandomValue()];
    }
    // Weights 1 and 3 share 4000 draws as 1000 and 3000. The standard deviation is about 27, so
    // 120 lets chance fail the test very rarely.
    EXPECT_NEAR(counts["rare"], 1000, 120);
    EXPECT_NEAR(counts["common"], 3000, 120);
}

}  // namespace
