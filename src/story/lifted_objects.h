#pragma once

#include "engine/prelude.h"

#include <optional>
#include <string>
#include <vector>

/// Where a lifted object belongs.
struct OverFadeObjInfo {
    Ref<Node> m_obj;
    Ref<Node> m_parent;
    int m_sortingOrder = 0;                  // its index among its siblings
    std::optional<std::string> m_layerName;  // its sorting layer, if it has sorting of its own
};

/// Things of the table that are shown above the dimming while a story speaks of them.
class LiftedObjects {
public:
    void Lift(const std::vector<Ref<Node>>& objects);
    /// A card that has taken off meanwhile stays above the other cards.
    void PutBack();

    const std::vector<OverFadeObjInfo>& OverFadeObjs() const { return m_records; }

private:
    std::vector<OverFadeObjInfo> m_records;
};
