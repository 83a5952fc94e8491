/*
 * Checks which sounds and music the game has playing, and how loud, by reading the voices of the
 * headless audio device. The cases cover the limit on copies, the reuse of sources, the order of
 * the themes and fades that are interrupted. Tests that expect silence switch music off in the
 * profile, since a theme would otherwise be among the voices.
 */
#include "core/audio/music_manager.h"
#include "support/game_test.h"

#include <set>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class AudioTest : public GameTest {
protected:
    std::vector<std::string> Playing() { return game().device().audio.Playing(); }

    // The last music voice in the list counts; -1 means that no music has been played.
    float MusicVolume() {
        float volume = -1;
        for (const auto& voice : game().device().audio.played()) {
            volume = voice.path.starts_with("music/") ? voice.volume : volume;
        }
        return volume;
    }
};

TEST_F(AudioTest, AtMostFourCopiesOfASoundPlayAndAMissingOneIsReported) {
    Launch();
    for (int copy = 1; copy <= 5; ++copy) {
        EXPECT_EQ(bool(PlaySound("button_click")), copy <= 4);
        // The limit of four doesn't hold for this sound: all five calls must succeed.
        EXPECT_TRUE(PlaySound("boss/stone_boss/damage_0000"));
    }
    EXPECT_FALSE(PlaySound("kazoo"));
    EXPECT_THAT(game().TakeErrors(), ElementsAre(HasSubstr("kazoosound not found")));
}

TEST_F(AudioTest, TurningOffALoopLeavesItsSourceFitForTheNextSound) {
    Launch(ProfileBuilder().Attribute("need_music", "False"));
    const Ref<AudioSource> source = Globals.gPlayedLoopedLockerSound = PlaySound("waterfall", 0, true);
    CommonFunctions::TurnOffLoopedSound();
    game().Wait(0.5f);
    // Half of the usual 0.5, halfway through a fade of one second.
    EXPECT_NEAR(source->Volume(), 0.25f, 0.02f);
    game().Wait(0.6f);
    EXPECT_THAT(Playing(), IsEmpty());

    Globals.gPlayedLoopedLockerSound = PlaySound("waterfall", 0, true);
    SoundsManager::m_instance->StopLoopSound();
    // The rest only means something if the new sound gets the very source the loop used, so the
    // test stops here otherwise.
    ASSERT_EQ(PlaySound("level_up"), source);
    CommonFunctions::TurnOffLoopedSound();  // its handle is stale now
    game().Wait(1.2f);
    EXPECT_THAT(Playing(), Contains("sounds/level_up"));
    EXPECT_EQ(source->Volume(), 0.5f);
}

TEST_F(AudioTest, EachCyclePlaysEveryThemeAndNoneFollowsItself) {
    Launch();
    game().Wait(0.5f);
    MusicManager& music = *MusicManager::m_instance;
    std::set<std::string> heard{music.m_playedMusicFileName};
    // The first 16 tracks must all differ. The 400 tracks make 25 such rounds, so the step from
    // one round to the next, where a repeat is likeliest, is tried 24 times.
    for (int track = 2; track <= 400; ++track) {
        const std::string previous = music.m_playedMusicFileName;
        music.PlayMusic();
        ASSERT_NE(music.m_playedMusicFileName, previous);
        if (track <= 16) {
            EXPECT_TRUE(heard.insert(music.m_playedMusicFileName).second);
        }
    }
}

TEST_F(AudioTest, AStoryPieceGivesWayToTheThemesAndObeysTheSwitch) {
    Launch();
    MusicManager::m_instance->PlayMusicByName("music/mage");
    EXPECT_THAT(Playing(), Contains("music/mage"));
    game().Wait(Resources::AudioLength("music/mage").value() + 2);
    EXPECT_THAT(Playing(), Contains(StartsWith("music/theme_")));

    Launch(ProfileBuilder().Attribute("need_music", "False"));
    EXPECT_FALSE(MusicManager::m_instance->PlayMusicByName("music/mage"));
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(AudioTest, MusicWhoseFadeIsCutByASceneChangeStillReachesItsVolume) {
    Launch();
    game().Wait(1);
    // Also cancels the fade that brings the music in, which would leave it at whatever volume it
    // had reached.
    Tween::CancelAll();
    game().Wait(1.5f);
    EXPECT_EQ(MusicVolume(), Profile().m_musicVolume);
}

}  // namespace
