#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

/// The arrows of one tutorial step or phrase. They belong to the node they are put under.
class Arrows {
public:
    /// One for each angle, as far as the table has places for that indicated object.
    void PointAt(std::string_view indicatedObj, const std::vector<int>& angles, Ref<Node> parent);
    void Clear();

    const std::vector<Ref<Node>>& Objects() const { return m_arrowObjects; }

private:
    std::vector<Ref<Node>> m_arrowObjects;
};
