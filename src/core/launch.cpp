/*
 * Returns process-wide state to its starting values, copies two platform settings into it, and
 * then asks for the loading scene.
 */
#include "core/launch.h"

#include "core/analytics_bridge.h"
#include "core/common/resource_functions.h"
#include "core/globals.h"
#include "engine/engine.h"
#include "platform/configuration.h"
#include "platform/device.h"

namespace {

/// Keeps the game's generator from repeating the engine's, which starts from the same seed.
constexpr std::uint64_t kSeedSalt = 0x4D69726576616C65;

}  // namespace

GlobalState Globals;

void LaunchGame(engine::Engine& engine) {
    const platform::Configuration& configuration = engine::Device().configuration;
    // This replaces the whole object, so the generator and the two flags below must be set after
    // it.
    Globals = GlobalState();
    Globals.gRand = Random(engine.Seed() ^ kSeedSalt);
    Globals.gDebugMode = configuration.debugMode;
    Globals.gPortalBuild = configuration.portalBuild;

    AnalyticsBridge::Reset();
    CommonFunctions::gSpritesSet1.clear();
    CommonFunctions::gSpritesSet2.clear();
    CommonFunctions::gSpritesSet3.clear();

    Scene::Load("scenes/loading");
}
