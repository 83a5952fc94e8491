#pragma once

#include <nlohmann/json.hpp>

#include <string>

class Harness;

/// Gives one entry of the `state` line, or null when it has nothing to say in this scene.
using StateContributor = nlohmann::ordered_json (*)(Harness& game);

/// Use it as `const bool kRegistered = RegisterState("table", &DescribeTable);` in any file under harness/.
bool RegisterState(std::string key, StateContributor contributor);

/// The scene, the visible texts, what can be tapped and where, recent sounds, the contributors' entries, and `errors`.
nlohmann::ordered_json CollectState(Harness& game);
