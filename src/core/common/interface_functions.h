#pragma once

#include "core/dialogs/dialog_types.h"
#include "engine/prelude.h"

#include <functional>
#include <string_view>
#include <vector>

/// A text and the colour it had before its dialog darkened. A gradient is multiplied by that colour, so it follows.
struct TextColorList {
    Ref<Text> m_text;
    Color m_textColor;
};

/// Buttons, cursors, colours and sorting.
namespace CommonFunctions {

/// Gives a button its listener, the hand cursor and an untinted disabled look. A missing button gives an assertion.
void WireButton(Ref<Button> button, std::function<void()> onClick);

/// These write into the button's child "Text".
void SetButtonTextLabel(Ref<Button> button, int textId, bool needUpper = false);
void SetButtonTextLabel(Ref<Button> button, std::string_view str, bool needUpper = false);
void SetDisableButtonColor(Ref<Button> button);
/// Writes a text of the table into a label. A missing label gives an assertion.
void SetLabelText(Ref<Text> label, int textId, bool needUpper = false);

void SetHandCursor();
void SetDefaultCursor();

/// The colours of all texts below `root`.
std::vector<TextColorList> BuildAllChildElementsColorList(Ref<Node> root);
/// Makes every image below `root` the grey `colorMult`, and multiplies the listed texts' colours by it.
void ApplayColorToAllElements(Ref<Node> root, const std::vector<TextColorList>& textColors, float colorMult);

/// Leaves one free order between neighbours.
constexpr int GetSortingOrderFromSibling(int siblingIdx) {
    return 2 * siblingIdx;
}

/// Two end pieces with a stretched middle, `width` wide rounded up to even, at the top of the scene.
Ref<Node> CreateRibbonImage(std::string_view imgLeftPath, std::string_view imgCenterPath, std::string_view imgRightPath,
                            float width);

/// Adds to the input-skip time of an open dialog: when it has none left, or with `ignorLeftTime`.
void SetSkipTimeByDialog(DialogTypes type, float skipTime, bool ignorLeftTime);

}  // namespace CommonFunctions
