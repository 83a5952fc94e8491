#pragma once

#include "core/common/interface_functions.h"
#include "core/dialogs/dialog_types.h"
#include "engine/prelude.h"

#include <optional>
#include <vector>

/// The defaults are the usual close: slide out, for good.
struct HideOptions {
    float delay = 0.1f;
    bool needRemove = true;     // off: it waits out of sight, and comes back when the next dialog is removed
    bool needAlpha = false;     // fades out, unless it slides
    bool needFullClose = true;  // slides out; with neither, it goes at once
};

/// The base of every window that opens over a board: a component on the root of a template in "prefabs/dialogs/",
/// opened by `BaseBoard::StartDialog`.
///
/// The root's rectangle is the visible panel, and decides what a press "outside" is. A dialog under another one takes
/// no input and darkens, which overwrites the colour of every image in it. One that is leaving for good takes no input
/// and ignores further hides. A subclass that overrides `Load` or `Update` calls this class's first.
class Dialog : public Component {
public:
    struct ShowOptions {
        float delay = 0;
        bool needFullShow = true;  // slides in from above
        bool needAlpha = false;    // fades in
    };

    DialogTypes Type() const { return m_dialogType; }
    /// From 0.3 s into a slide out until it is shown again.
    bool IsOnClose() const { return m_onClose; }

    void ShowDialog(ShowOptions options);
    /// The request is dropped while an advert is on the screen.
    void HideDialog(HideOptions options = {});

    void InitHeaderText(int textId, bool needToUpper);

    DialogTypes m_dialogType = DialogTypes::SELECT_LEVEL_DIALOG;
    bool m_needDarkAlpha = true;  // the board dims behind it
    float m_maxDarkColor = 0.7f;  // by this much
    bool m_needCloseByClickOut = true;
    float m_needSckipTime = 0;  // counts down; some dialogs ignore their buttons meanwhile
    bool m_isFullShown = false;
    bool m_onClose = false;
    bool m_needRemove = false;  // it is leaving for good

protected:
    /// Reads `header`, the path of the header label.
    void Load(const Properties& properties) override;
    void Update() override;

    /// The highest sorting order within the child "character" or "golem".
    int GetCharacterMaxOrderId() const;
    /// Orders the children that have sorting of their own, from `startId` up.
    void SortingObjects(int startId);

    Ref<Text> m_labelHeader;
    float m_showDelay = 0;

private:
    void CancelMotion();
    void ShowLastOpenDialog();
    void RemoveDialog();

    bool IsDialogShouldBeDarken();
    void UpdateDarkColor();
    void UpdateNeedSckipTime();
    void BlockClick(bool needBlock);

    void CheckClickOutOffDialog();
    bool PrepareCloseByClickOut();

    Tween m_slide;
    Tween m_fade;
    Tween m_closingMark;
    float m_darkColor = 1;
    float m_applaydDarkColor = 1;
    bool m_dialogInteractibleDisabledOnDarkColor = false;
    std::optional<std::vector<TextColorList>> m_textElementInitialColors;
};

/// A dialog that an advert's reward can refresh.
class IUpdateDialog {
public:
    virtual void UpdateDialog() = 0;

protected:
    ~IUpdateDialog() = default;
};
