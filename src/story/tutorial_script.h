#pragma once

#include "engine/prelude.h"

#include <string>
#include <string_view>
#include <vector>

/// One step of a tutorial: a child of "phrases" in a file of "data/tutorial/".
struct TutorialInfo {
    std::string m_text;
    Vec2 m_pos;  // of the panel
    bool m_needButton = false;
    bool m_needArrow = false;
    std::string m_indicatedObj;  // what the arrows point at, and the one press that the step lets through
    std::vector<int> m_angles;   // an arrow for each; at 0 it points right
};

/// The steps of the script with that name; none, after an assertion, when it is missing.
std::vector<TutorialInfo> ReadTutorialScript(std::string_view name);
