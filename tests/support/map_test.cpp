/*
 * Plays on the world map: prepares travellers and small levels, wins them by taps, opens timed
 * features and watches adverts. `WinLevel` builds on `StartLevel` and `WinRunningLevel` and ends
 * as the map opens. An advert takes `StartAdvert` and then `FinishAdvert`, in that order. What the
 * map shows is read from the game's state as JSON.
 */
#include "support/map_test.h"

#include "economy/adverts/advertising_manager.h"
#include "table/scoring/level_end.h"

#include <nlohmann/json.hpp>

#include <regex>

ProfileBuilder MapTest::Traveller(int turnId, int stars) {
    return ProfileBuilder().ReachedTurn(turnId, stars).SeenEverything().PlayerLevel(4).Stars(60);
}

std::function<void(platform::HeadlessDevice&)> MapTest::WithStarLocks(const std::string& attributes) {
    // The attributes are captured by copy, since the function runs later, at launch. The pattern
    // takes the whole tag up to its ">", and a "$" in the attributes would be read as a regex
    // reference.
    return [attributes](platform::HeadlessDevice& device) {
        const std::string path = "data/game_settings.xml";
        device.assets.Put(path, std::regex_replace(device.assets.Read(path).value(), std::regex("<locks [^>]*>"),
                                                   "<locks " + attributes + "/>"));
    };
}

void MapTest::PutSmallLayout(int turnId, int handId) {
    PutLayout(Apart({"2_clubs", "9_hearts"}), turnId, handId);
}

void MapTest::WinRunningLevel() {
    board().levelEnd().PassCurentHand();
    ASSERT_EQ(AutoPlayer(game()).PlayLevel().stars, 3);
}

void MapTest::StartLevel(int turnId, int handId) {
    PutSmallLayout(turnId, handId);
    player().StartLevel(turnId, handId);
    WaitForPlay();
}

void MapTest::WinLevel(int turnId, int handId) {
    StartLevel(turnId, handId);
    // Stops here if the level wasn't won with three stars, as there would be no win dialog to
    // leave by.
    ASSERT_NO_FATAL_FAILURE(WinRunningLevel());
    game().Tap("to_map_button");
    ASSERT_TRUE(game().WaitUntil([] { return bool(MapBoard::Current()); }));
}

void MapTest::OpenFeature(const TimedFeature& feature, std::string_view dialogName) {
    player().CloseDialogs();
    game().Wait(0.7f);  // the icon fades in
    game().Tap(feature.m_icon);
    WaitForDialog(dialogName);
}

void MapTest::ExpectNote(int textId, std::string_view dialogName) {
    WaitForDialog("TutorialDialog");
    EXPECT_EQ(Label("TutorialDialog/label_info"), GameText(textId));
    game().Tap("button_ok");
    WaitForDialog(dialogName);
}

void MapTest::StartAdvert() {
    // The advert button is given time to appear before it's tapped.
    game().Wait(2.1f);
    game().Tap("watch_advert");
    ASSERT_TRUE(game().WaitUntil([] { return App().m_adsManager->IsAdsShowNow(); }, 1));
}

void MapTest::FinishAdvert() {
    // The advert can be closed once its seconds have run down to 0.
    ASSERT_TRUE(game().WaitUntil([this] { return game().State()["serviceScreen"]["advertSecondsLeft"] <= 0; }));
    game().Wait(0.5f);
    game().Tap("close_advert");
    ASSERT_TRUE(game().WaitUntil([] { return !App().m_adsManager->IsAdsShowNow(); }, 1));
}

std::string MapTest::LookOf(int turnId) {
    // Kept in a variable because the loop refers to a part of it. Looping over a part of the
    // temporary could leave a dangling reference.
    const nlohmann::ordered_json state = game().State();
    for (const auto& chapter : state["map"]["chapters"]) {
        if (chapter["turn"] == turnId) {
            return chapter["look"];
        }
    }
    return "out of sight";
}

int MapTest::AvatarTurn() {
    return game().State()["map"]["avatarTurn"];
}

std::string MapTest::TopBarValue(const std::string& key) {
    // Gives "" for a missing key, but throws if the value isn't a string.
    return game().State()["topBar"].value(key, "");
}
