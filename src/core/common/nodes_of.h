#pragma once

#include "engine/prelude.h"

#include <vector>

/// The nodes that these components are on.
template <class T>
std::vector<Ref<Node>> NodesOf(const std::vector<Ref<T>>& components) {
    std::vector<Ref<Node>> nodes;
    for (const Ref<T>& component : components) {
        nodes.push_back(component->node());
    }
    return nodes;
}
