/*
 * Drives the game through whole stretches of play, with `MapPlayer` on the map and, for a short
 * trip, `AutoPlayer` on the table. A game launched with `VeteranProfile` has to pass `AwaitMap`
 * before any of the others is run. Waits that fail become a `HarnessError`, so a scenario doesn't
 * go on from the wrong scene.
 */
#include "harness/bench/scenarios.h"

#include "core/core.h"
#include "harness/dialogs.h"
#include "harness/map_player.h"
#include "harness/profile_builder.h"
#include "map/golem/golem.h"
#include "map/land/map_land.h"
#include "map/map_board.h"
#include "table/game_board.h"

#include <cmath>

namespace {

constexpr int kVeteranLevel = 17;
constexpr float kFlingStep = 300;  // a frame
constexpr int kFlingFrames = 4;
constexpr float kGlideSeconds = 0.5f;
constexpr double kTripPlaySeconds = 2;

float MapX() {
    return MapBoard::Current()->land().Container()->Position().x;
}

void FlingToEnd(Harness& game, float direction) {
    for (bool moved = true; moved;) {
        const float before = MapX();
        // Starts half the way back from the middle, so the stroke is centred: for direction 1 it
        // runs from -600 to 600, in four moves of 300.
        Vec2 finger{-direction * kFlingStep * kFlingFrames / 2, -480};  // below the chapters
        game.Press(finger);
        for (int frame = 0; frame < kFlingFrames; ++frame) {
            finger.x += direction * kFlingStep;
            game.Move(finger);
        }
        game.Release();
        game.Wait(kGlideSeconds);
        // A fling that shifts the map by no more than one unit has met the end.
        moved = std::abs(MapX() - before) > 1;
    }
}

void StartFromMap(Harness& game, Level level) {
    MapPlayer player(game);
    player.WaitForHeart();
    player.StartLevel(level.turnId, level.handId);
}

void Await(Harness& game, const std::function<bool()>& condition, const char* complaint) {
    if (!game.WaitUntil(condition)) {
        throw HarnessError(complaint);
    }
}

}  // namespace

std::string VeteranProfile() {
    const int lastTurn = GlobalState().gLastTurnOnUpdate;
    ProfileBuilder profile;
    profile.ReachedTurn(lastTurn + 1).PlayerLevel(kVeteranLevel).SeenEverything();
    return profile.Xml();
}

void AwaitMap(Harness& game) {
    Await(
        game, [] { return Globals.gGameApp && MapBoard::Current(); }, "the map did not come");
}

void PlayWholeLevel(Harness& game, Level level) {
    StartFromMap(game, level);
    MapPlayer(game).FinishLevel({.topUp = true});
}

void FightBoss(Harness& game) {
    MapPlayer player(game);
    player.CloseDialogs();
    App().m_golem->StartBossFight();
    CurrentBoard()->StartLoadScene(kGameScene, {.needTips = true});
    player.FinishLevel({.topUp = true});
}

void FlingMap(Harness& game) {
    MapPlayer(game).CloseDialogs();
    FlingToEnd(game, 1);
    // At its start the map stands at about 0. Checking this makes sure that the second fling
    // crosses the whole map.
    if (MapX() < -1) {
        throw HarnessError("the map could not be flung to its start");
    }
    FlingToEnd(game, -1);
}

void MakeTrip(Harness& game, Level level) {
    StartFromMap(game, level);
    // A dialog will do as well, because the player's steps can answer it, and the level might not
    // reach its play state before that.
    const auto isPlayerWanted = [] { return GameBoard::Current()->GetState() == GameState::PLAY || TopDialog(); };
    Await(game, isPlayerWanted, "the level did not start");

    AutoPlayer player(game);
    // Single steps rather than `PlayLevel`, as the level is to be left unfinished.
    for (const double end = Time::Now() + kTripPlaySeconds; Time::Now() < end;) {
        player.Step();
    }
    CurrentBoard()->StartLoadScene(kMapScene);
    MapPlayer(game).Settle();
}
