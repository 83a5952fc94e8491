#pragma once

namespace engine {
class Engine;
}

/// Starts the game on a fresh engine: makes all process-wide state anew, so that one process can launch many times,
/// and asks for the loading scene, whose board does the rest.
void LaunchGame(engine::Engine& engine);
