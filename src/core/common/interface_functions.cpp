/*
 * Sets up and recolours interface parts: buttons, labels, cursors, ribbons and the input pause of
 * dialogs. The label and button writers all end in one helper, which asserts that the label
 * exists. Darkening takes two steps: the text colours are recorded first, and the recorded list is
 * then applied with a multiplier as often as needed.
 */
#include "core/common/interface_functions.h"

#include "core/core.h"
#include "core/widgets/pointer_events_controller.h"

#include <cmath>
#include <string>
#include <utility>

namespace CommonFunctions {
namespace {

void WriteLabel(Ref<Text> label, std::string_view text, bool needUpper) {
    if (myassert(bool(label), Format("No label for \"{0}\"", text))) {
        label->SetText(needUpper ? engine::ToUpper(text) : std::string(text));
    }
}

Ref<Node> AddPicture(Ref<Node> parent, std::string name, std::string_view path) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->Add<Image>()->SetSprite(Sprite::Load(path));
    return node;
}

}  // namespace

void WireButton(Ref<Button> button, std::function<void()> onClick) {
    if (!myassert(bool(button), "No button to wire")) {
        return;
    }
    button->OnClick(std::move(onClick));
    // A button may be wired more than once, but it gets one controller.
    if (!button->node()->Get<PointerEventsController>()) {
        button->node()->Add<PointerEventsController>();
    }
    SetDisableButtonColor(button);
}

void SetButtonTextLabel(Ref<Button> button, int textId, bool needUpper) {
    SetButtonTextLabel(button, GameText(textId), needUpper);
}

void SetButtonTextLabel(Ref<Button> button, std::string_view str, bool needUpper) {
    // A missing button is passed on as a missing label, so the assertion in `WriteLabel` covers
    // both.
    WriteLabel(button ? button->node()->Get<Text>("Text") : nullptr, str, needUpper);
}

void SetDisableButtonColor(Ref<Button> button) {
    button->SetDisabledTint(Color{});
}

void SetLabelText(Ref<Text> label, int textId, bool needUpper) {
    WriteLabel(label, GameText(textId), needUpper);
}

void SetHandCursor() {
    Screen::SetCursor("images/cursors/hand", {4, 0});
}

void SetDefaultCursor() {
    Screen::SetDefaultCursor();
}

std::vector<TextColorList> BuildAllChildElementsColorList(Ref<Node> root) {
    std::vector<TextColorList> colors;
    for (const Ref<Node>& node : root->Descendants()) {
        if (const Ref<Text> text = node->Get<Text>()) {
            // Alpha is recorded as 1, so a text that is read in the middle of a fade isn't
            // remembered as half transparent.
            colors.push_back({text, text->GetColor().WithAlpha(1)});
        }
    }
    return colors;
}

void ApplayColorToAllElements(Ref<Node> root, const std::vector<TextColorList>& textColors, float colorMult) {
    const Color grey = Color::Grey(colorMult);
    for (const Ref<Node>& node : root->Descendants()) {
        if (const Ref<Image> image = node->Get<Image>()) {
            // An image's own tint is replaced, not multiplied; a multiplier of 1 makes it plain
            // white again.
            image->SetColor(grey);
        }
    }
    for (const TextColorList& entry : textColors) {
        if (entry.m_text) {
            // Starts from the recorded colour and not from the shown one, so repeated calls don't
            // add up: 0.5 twice is still half as bright.
            entry.m_text->SetColor(entry.m_textColor * grey);
        }
    }
}

Ref<Node> CreateRibbonImage(std::string_view imgLeftPath, std::string_view imgCenterPath, std::string_view imgRightPath,
                            float width) {
    // An even width keeps both halves whole: 101 becomes 102, and 100 stays.
    const float fullWidth = std::fmod(width, 2.0f) == 0 ? width : width + 1;
    const Ref<Node> ribbon = Node::Create("ribbon");
    const Ref<Node> left = AddPicture(ribbon, "ribbon_left", imgLeftPath);
    const Ref<Node> right = AddPicture(ribbon, "ribbon_right", imgRightPath);
    const Ref<Node> center = AddPicture(ribbon, "ribbon_center", imgCenterPath);

    // Positions count from the ribbon's middle. With a width of 200, a left piece 40 wide sits at
    // -80, so its outer edge is at -100.
    left->SetLocalX((left->Size().x - fullWidth) / 2);
    right->SetLocalX((fullWidth - right->Size().x) / 2);
    // The middle takes what the ends leave, 120 for two ends of 40 in 200, and shrinks to 0 when
    // they fill the whole width.
    center->SetSize({ClampDown(fullWidth - left->Size().x - right->Size().x, 0), center->Size().y});
    return ribbon;
}

void SetSkipTimeByDialog(DialogTypes type, float skipTime, bool ignorLeftTime) {
    const Ref<Dialog> dialog = App().dialogs().GetDialog(type);
    // Time that is still running is left alone unless `ignorLeftTime` is set; then the new time
    // comes on top, so 1 left and 2 more make 3.
    if (dialog && (dialog->m_needSckipTime <= 0 || ignorLeftTime)) {
        dialog->m_needSckipTime += skipTime;
    }
}

}  // namespace CommonFunctions
