/*
 * Checks how the player's profile is loaded, repaired, changed and saved. Tests boot the game on a
 * stored XML text, call the profile's own methods, and then compare the live object or the text
 * that was saved. BootWith is the usual way in, and it can also lay out a scrambled save of the
 * older format for the start-up to find. Where the input is damaged, the tests also look at the
 * reported errors or the log.
 */
#include "support/game_test.h"

#include <fstream>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class ProfileTest : public GameTest {
protected:
    /// Runs the start-up on a stored text, with both later scenes left empty.
    void BootWith(std::string profile, std::string oldSave = "") {
        constexpr std::uint8_t kKey = 0x5A;
        Boot({.profile = std::move(profile), .prepare = [oldSave](platform::HeadlessDevice& device) {
                  device.assets.Put("scenes/game.xml", "<scene/>");
                  device.assets.Put("scenes/map.xml", "<scene/>");
                  device.configuration.oldSaveKey = kKey;
                  device.system.oldSaveFolder = device.system.dataFolder;
                  // With an empty text no file is written, which is a different case from an old
                  // save that exists but is damaged.
                  if (!oldSave.empty()) {
                      // Binary mode matters because a scrambled byte can equal a line break: 'P'
                      // (0x50) becomes 0x0A, which a text stream may expand on some platforms.
                      std::ofstream file(device.system.oldSaveFolder + "/profiles.xml", std::ios::binary);
                      for (const char byte : oldSave) {
                          // XOR undoes itself, so the key given to the device above turns the
                          // bytes back into text. For example '<' (0x3C) is stored as 0x66.
                          file.put(static_cast<char>(byte ^ kKey));
                      }
                  }
              }});
    }
};

TEST_F(ProfileTest, TheStoredDocumentKeepsItsLayoutAndValuesOverARelaunch) {
    // The text is cut inside the time_stamp value, the one attribute that a save rewrites with the
    // current time. Everything on both sides of the cut must come back character for character,
    // including the attribute order and the small volume written without an exponent.
    const std::string before =
        R"(<?xml version="1.0" encoding="UTF-8"?><root coins="1234" hearts="7" stamina="12.5" sex="female" )"
        R"(avatar_id="3" music_volume="0.25" sounds_volume="0.0000001" time_stamp=")";
    const std::string after =
        R"(" hearts_time="0" unlimited_hearts_time="0" ingame_time="99" card_set="1" back_set="1" )"
        R"(need_music="False" need_sound="True" time_to_free_spin="20000000" ingame_time_from_offer="5" )"
        R"(ingame_time_low_coins="6" count_to_force_ads="2")";
    const std::string flag = R"(<flag name="a&amp;b" value="&lt;&quot;ё"/>)";
    BootWith(before + "0" + after + "><flags>" + flag + "</flags></root>");
    game().Relaunch();

    EXPECT_THAT(game().Profile(), StartsWith(before + SavedAttribute("time_stamp") + after));
    EXPECT_EQ(SavedFlag("a&b"), "<\"ё");
    // The stored stamp was 0, so a value within 100 ms of now proves that saving renewed it.
    EXPECT_NEAR(engine::ParseDouble(SavedAttribute("time_stamp")).value(), CommonFunctions::NowMilliseconds(), 100);
}

TEST_F(ProfileTest, ADamagedValueCostsOnlyItself) {
    // Each row gives a stored text, the text expected after loading and saving, and whether an
    // error is reported. Unparsable or overflowing numbers are reported, while out-of-range ones
    // are corrected silently. The same "12,5" gives 125 for stamina but 12.5 for
    // time_to_free_spin, so the two are not read alike.
    const struct {
        const char* attribute;
        const char* stored;
        const char* loaded;
        bool reported;
    } cases[] = {
        {"coins", "lots", "50", true},         {"coins", "99999999999", "50", true},
        {"avatar_id", "", "1", true},          {"stamina", "1e3", "0", true},
        {"stamina", "12,5", "125", false},     {"time_to_free_spin", "12,5", "12.5", false},
        {"hearts", "-2", "0", false},          {"hearts_time", "-5", "1800", false},
        {"need_music", "true", "True", false}, {"need_sound", "yes", "False", false},
        {"card_set", "3", "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.stored);
        // The in-game time and the stars are healthy neighbours, there to show that one bad value
        // does not reset the rest.
        BootWith(ProfileBuilder().Attribute(c.attribute, c.stored).Attribute("ingame_time", "77").Stars(9).Xml());
        EXPECT_EQ(SavedAttribute(c.attribute), c.loaded);
        EXPECT_EQ(SavedAttribute("ingame_time"), "77");
        EXPECT_EQ(SavedFlag("stars"), "9");
        if (c.reported) {
            // ElementsAre with one matcher demands exactly one error, and it must name the damaged
            // attribute.
            EXPECT_THAT(game().TakeErrors(), ElementsAre(HasSubstr(c.attribute)));
        }
    }

    // A missing flags element is an error of its own, reported after the bad time stamp, and the
    // coins are still read.
    BootWith(R"(<root coins="7" time_stamp="soon"/>)");
    EXPECT_EQ(Profile().m_coins, 7);
    EXPECT_THAT(game().TakeErrors(), ElementsAre(HasSubstr("time_stamp"), HasSubstr("flags")));
}

TEST_F(ProfileTest, AnUnreadableProfileIsKeptAsideBeforeANewOneReplacesIt) {
    const std::string truncated = R"(<root coins="9000"><flags><flag name="sta)";
    BootWith(truncated);
    // The second launch shows that the copy set aside survives the save of the new profile.
    game().Relaunch();

    EXPECT_EQ(SavedAttribute("coins"), "50");
    EXPECT_EQ(game().device().store.Get(User::kUnreadableStoreKey), truncated);
    EXPECT_THAT(game().Log(), Contains(StartsWith("playerprefs xml broken!!! ")));
}

// The old format uses other names and separators: energy becomes stamina, and the space between
// wild cards becomes a dot. The stars come to 6 rather than 9, because the 3 of hand 4 lies behind
// the 0 of hand 3. An unknown flag such as junk is dropped.
TEST_F(ProfileTest, ThePreviousVersionsSaveIsTakenOverOnce) {
    BootWith("", R"(<profiles><user hearts="2" coins="321" energy="17.5"><flags>
        <f name="wild_cards" val="king_wild 3_wild"/><f name="icon_image" val="female_9"/><f name="real_purch_0"/>
        <f name="turn_1_hand_1_result" val="3"/><f name="turn_1_hand_2_result" val="3"/>
        <f name="turn_1_hand_3_result" val="0"/><f name="turn_1_hand_4_result" val="3"/><f name="junk" val="1"/>
      </flags></user></profiles>)");

    EXPECT_EQ(SavedAttribute("hearts"), "2");
    EXPECT_EQ(SavedAttribute("stamina"), "17.5");
    EXPECT_EQ(Profile().GetAvatarName(), "female_1");
    for (const auto& [flag, value] : {std::pair{"saveWildCard", "king_wild.3_wild"},
                                      {"real_pc", "1"},
                                      {"lr_1_2", "3"},
                                      {"lr_1_3", "0"},
                                      {"stars", "6"},
                                      {"level_up", "1"},
                                      {"user_was_created", "yes"},
                                      {"junk", ""}}) {
        EXPECT_EQ(SavedFlag(flag), value) << flag;
    }

    // 321 - 21 = 300. Had the old save been taken over again at the relaunch, the balance would be
    // back at 321.
    Profile().ChangeCoinsCount(-21, false);
    game().Relaunch();
    EXPECT_EQ(Profile().m_coins, 300);
}

TEST_F(ProfileTest, ATruncatedOldSaveLeavesANewPlayer) {
    BootWith("", R"(<profiles><user coins="321"><fla)");
    EXPECT_EQ(Profile().m_coins, 50);
    EXPECT_TRUE(Profile().IsNeedStartCreateUserDlg());
    EXPECT_THAT(game().TakeErrors(), SizeIs(1));
}

TEST_F(ProfileTest, PlayFillsStaminaOnlyToTheCapAndLeavesGiftsAboveIt) {
    Launch(ProfileBuilder().SeenEverything().Stamina(39.8f));
    // 39.8 + 0.5 would be 40.3, so the cap of 40 cuts it. The next call passes true as its second
    // argument and may go above the cap, to 46. The last gain of 0.5 must then neither add to the
    // 46 nor pull it back to 40.
    Profile().ChangeStaminaCount(0.5f, false, true);
    EXPECT_EQ(Profile().m_stamina, 40);

    Profile().ChangeStaminaCount(6, true, true);
    Profile().ChangeStaminaCount(0.5f, false, true);
    game().Wait(1.1f);
    EXPECT_EQ(SavedAttribute("stamina"), "46");
    EXPECT_EQ(Label("stamina/count"), "46/40");
}

TEST_F(ProfileTest, StarsRaiseThePlayerOneLevelAtATimeUpToTheTop) {
    BootWith(ProfileBuilder().Xml());
    // The stars for level 2 arrive in one go, yet the level rises only to 1. The next change of
    // stars brings the second step, and after that no level-up dialog is due.
    Profile().ChangeStarsCount(CommonFunctions::GetStarsCountByLvlUp(2), true);
    EXPECT_EQ(Profile().GetLevelUp(), 1);
    EXPECT_TRUE(Profile().CheckNeedShowLevelUpDig());
    Profile().ChangeStarsCount(1, true);
    EXPECT_EQ(Profile().GetLevelUp(), 2);
    Profile().ChangeStarsCount(1, true);
    EXPECT_FALSE(Profile().CheckNeedShowLevelUpDig());

    BootWith(ProfileBuilder().PlayerLevel(17).Stars(2000).Xml());
    // At the top level the stars still add up, but the label shows MAX in place of a target and
    // the progress stays full at 1.
    Profile().ChangeStarsCount(3, true);
    EXPECT_EQ(Profile().GetCurrentStarsCountStr(), "2003/MAX");
    EXPECT_EQ(Profile().GetCurrentStarsProgress(), 1);
}

TEST_F(ProfileTest, EachModeKeepsItsOwnBestResult) {
    BootWith(ProfileBuilder().ReachedTurn(2).Result(2, 2, 7).Xml());
    // The three calls save the same level under three different flags. The plain result of 1 does
    // not replace the better 3, and the 0 of the last call is stored as a result rather than left
    // out.
    Profile().SaveLevelResult(1, 1, 1);
    Profile().SaveLevelResult(1, 1, 2, true, true);
    Profile().SaveLevelResult(1, 1, 0, false, true);
    game().Frame();

    EXPECT_EQ(SavedFlag("lr_1_1"), "3");
    EXPECT_EQ(SavedFlag("lr_1_1_golem"), "2");
    EXPECT_EQ(SavedFlag("lr_1_1_adventure"), "0");
    EXPECT_EQ(Profile().GetLineralUserLvl(), 3) << "it stops at the first gap";
    // The profile was built with a result of 7, which is read as 3 and accounts for the one error
    // expected below.
    EXPECT_EQ(Profile().GetLevelResult(2, 2), 3);
    EXPECT_THAT(game().TakeErrors(), SizeIs(1));
}

TEST_F(ProfileTest, WonWildCardsAreSortedIntoTheStock) {
    BootWith(ProfileBuilder().Flag(Flag::kWildCards, "king_wild.3_wild").Xml());
    // The two new wild cards take their ranks from this deck, and the stock then runs from high to
    // low: king, queen, 7, 3.
    Globals.gDeck = {"7_clubs", "queen_hearts"};
    Profile().ChangeWildCardCount(2);
    EXPECT_THAT(Profile().GetWildCards(), ElementsAre("king_wild", "queen_wild", "7_wild", "3_wild"));
}

TEST_F(ProfileTest, TheEleventhPurchaseDropsTheOldest) {
    BootWith(ProfileBuilder().Xml());
    // Eleven names, pack_a to pack_k, are one more than the list holds. The total still counts all
    // eleven, although pack_a can no longer be found.
    for (const char letter : std::string_view("abcdefghijk")) {
        Profile().SaveRealPurchaseDate(std::string("pack_") + letter);
    }
    Profile().m_inGameTime += 40;

    int secondsSince = 0;
    EXPECT_EQ(Profile().GetLastPurchaseInfo(secondsSince), "pack_k");
    EXPECT_EQ(secondsSince, 40);
    EXPECT_EQ(Profile().GetRealPurchasesCount(), 11);
    EXPECT_FALSE(Profile().IsWasRealPurchase("pack_a"));
    EXPECT_TRUE(Profile().IsWasRealPurchase("pack_b"));
}

}  // namespace
