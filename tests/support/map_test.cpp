#include "support/map_test.h"

#include "table/scoring/level_end.h"

#include <nlohmann/json.hpp>

ProfileBuilder MapTest::Traveller(int turnId, int stars) {
    return ProfileBuilder().ReachedTurn(turnId, stars).SeenEverything().PlayerLevel(4).Stars(60);
}

void MapTest::StartLevel(int turnId, int handId) {
    PutLayout(Apart({"2_clubs", "9_hearts"}), turnId, handId);
    player().StartLevel(turnId, handId);
    WaitForPlay();
}

void MapTest::WinLevel(int turnId, int handId) {
    StartLevel(turnId, handId);
    board().levelEnd().PassCurentHand();
    ASSERT_EQ(AutoPlayer(game()).PlayLevel().stars, 3);
    game().Tap("to_map_button");
    ASSERT_TRUE(game().WaitUntil([] { return bool(MapBoard::Current()); }));
}

std::string MapTest::LookOf(int turnId) {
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
    return game().State()["topBar"].value(key, "");
}
