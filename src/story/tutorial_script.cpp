/*
 * Reads a tutorial file into steps, one for each child of its phrase node, in file order. A text
 * or position that can't be read leaves its field at the default.
 */
#include "story/tutorial_script.h"

#include "core/core.h"
#include "story/script_attributes.h"

#include <optional>

namespace {

TutorialInfo ReadStep(const XmlElement& element) {
    TutorialInfo step;
    // Only the first id counts; further ones are ignored.
    if (const std::vector<int> ids = ReadNumbers(element, "text"); !ids.empty()) {
        step.m_text = GameText(ids.front());
    }
    // Both coordinates are needed: "100 200" gives (100, 200), while "100" alone changes nothing.
    if (const std::vector<int> pos = ReadNumbers(element, "pos"); pos.size() == 2) {
        step.m_pos = {static_cast<float>(pos[0]), static_cast<float>(pos[1])};
    }
    ReadFlag(element, "need_button", step.m_needButton);
    ReadFlag(element, "need_arrow", step.m_needArrow);
    step.m_indicatedObj = element.AttributeOr("indicated_obj");
    step.m_angles = ReadNumbers(element, "arrow_angle");
    return step;
}

}  // namespace

std::vector<TutorialInfo> ReadTutorialScript(std::string_view name) {
    std::vector<TutorialInfo> steps;
    if (const std::optional<XmlElement> phrases = CommonFunctions::GetPhraseNode(name, "tutorial/")) {
        for (const XmlElement& element : phrases->children) {
            steps.push_back(ReadStep(element));
        }
    }
    return steps;
}
