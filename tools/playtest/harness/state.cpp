/*
 * Builds the JSON object that describes the running game at one moment. Contributors register a
 * key and a function ahead of time; CollectState calls them and puts their entries between the
 * scene's name and the general ones, such as texts and tappable nodes.
 */
#include "harness/state.h"

#include "engine/box_collider.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "harness/harness.h"
#include "harness/targets.h"

#include <cmath>
#include <map>

using Json = nlohmann::ordered_json;

namespace {

// Created on first use, as registrations come from static initialisers whose order across files is
// not fixed.
std::map<std::string, StateContributor>& Contributors() {
    static std::map<std::string, StateContributor> contributors;
    return contributors;
}

/// The shortest end of the node's path by which `tap` finds it.
std::string ShortestName(Harness& game, engine::Ref<engine::Node> node) {
    // Starts with the bare name and puts parents in front until Find gives this very node, so "ok"
    // may become "shop/ok". It stops at the root even if the path is still ambiguous.
    std::string name = node->Name();
    for (auto above = node->Parent(); above && game.Find(name) != node; above = above->Parent())
        name.insert(0, above->Name() + '/');
    return name;
}

Json Tappable(Harness& game) {
    Json targets = Json::array();
    for (const auto& node : engine::Scene::Root()->Descendants()) {
        const auto collider = node->Get<engine::BoxCollider>();
        if (!node->IsActiveInTree() || !(node->Get<engine::Button>() || (collider && collider->IsClickable())))
            continue;
        // A node that is covered or off the screen has no such point and is left out.
        if (const auto point = ReachablePoint(game.engine(), node))
            targets.push_back(
                {{"name", ShortestName(game, node)}, {"x", std::lround(point->x)}, {"y", std::lround(point->y)}});
    }
    return targets;
}

}  // namespace

bool RegisterState(std::string key, StateContributor contributor) {
    // False when the key is taken; the earlier contributor then stays.
    return Contributors().emplace(std::move(key), contributor).second;
}

Json CollectState(Harness& game) {
    Json state = {{"scene", engine::Scene::Name()}};
    // The map sorts the keys, so the entries come in the same order whatever the order of
    // registration.
    for (const auto& [key, contributor] : Contributors())
        if (Json entry = contributor(game); !entry.is_null())
            state[key] = std::move(entry);
    state["texts"] = game.VisibleTexts();
    state["tappable"] = Tappable(game);
    state["sounds"] = game.RecentSounds();
    state["errors"] = game.ErrorCount();
    return state;
}
