/*
 * Slides or fades a dialog in and out, darkens it while another is uppermost, and closes it on a
 * press outside. HideDialog ends in RemoveDialog, which takes the dialog off the open list and the
 * board only if m_needRemove is set. One hidden without that flag waits in
 * Globals.gLastOpenDialogs until a later removal brings it back. Update drives the darkening, the
 * skip countdown and the press check.
 */
#include "core/dialogs/dialog.h"

#include "core/core.h"
#include "economy/adverts/advertising_manager.h"

#include <algorithm>

REGISTER_COMPONENT(Dialog);

using namespace CommonFunctions;

namespace {

constexpr float kSlideInTime = 0.8f;
constexpr float kFadeInTime = 0.4f;
constexpr float kHideTime = 0.6f;
constexpr float kTimeToClosingMark = 0.3f;
constexpr float kComeBackDelay = 1;
constexpr float kTopBarReturnDelay = 0.5f;
constexpr float kDarkest = 0.5f;

/// The height at which a dialog's lower edge is `gap` above the screen.
float AboveScreen(const Node& dialog, float gap) {
    // Positions are measured between centres. On a screen 1080 high, a dialog 600 high with a gap
    // of 100 goes to 300 + 540 + 100 = 940, so its lower edge is at 640, 100 above the screen's
    // edge at 540.
    return dialog.Size().y / 2 + Screen::Size().y / 2 + gap;
}

/// The note on salt hangs at the top, clear of the cards it speaks of.
float RestHeight(const Node& dialog) {
    return engine::Contains(dialog.Name(), "SaltInfo") ? Screen::Size().y / 2 - 80 : 0;
}

bool IsAdvertOnScreen() {
    return App().m_adsManager && App().m_adsManager->IsAdsShowNow();
}

}  // namespace

void Dialog::Load(const Properties& properties) {
    properties.Read("header", m_labelHeader);
}

void Dialog::Update() {
    UpdateDarkColor();
    UpdateNeedSckipTime();
    if (Input::WentDown()) {
        CheckClickOutOffDialog();
    }
}

void Dialog::UpdateNeedSckipTime() {
    m_needSckipTime = ClampDown(m_needSckipTime - Time::Delta(), 0);
}

void Dialog::InitHeaderText(int textId, bool needToUpper) {
    SetLabelText(m_labelHeader, textId, needToUpper);
}

// Showing and hiding

void Dialog::ShowDialog(ShowOptions options) {
    if (m_needRemove) {
        return;
    }
    // A dialog can be brought back while its hide is still running; the old closing mark would
    // then set m_onClose on a dialog that is open again.
    CancelMotion();
    // Without a slide the dialog counts as fully shown at once, even during the delay or a fade.
    // With one, it does so when the slide completes.
    m_isFullShown = !options.needFullShow;
    m_onClose = false;
    m_showDelay = options.delay;

    node()->SetAlpha(options.needAlpha ? 0 : 1);
    if (options.needAlpha) {
        m_fade = Tween::Alpha(node(), 1, kFadeInTime).Delay(options.delay);
    }
    if (options.needFullShow) {
        node()->SetLocalPosition({0, AboveScreen(*node(), 100)});
        m_slide = Tween::MoveLocalY(node(), RestHeight(*node()), kSlideInTime)
                      .Delay(options.delay)
                      .Ease(Ease::OutBack)
                      .OnStart([] { PlaySound("dialog_open"); })
                      .OnComplete([this] { m_isFullShown = true; });
    } else {
        node()->SetLocalPosition({0, RestHeight(*node())});
    }
    After(options.delay, SetDefaultCursor);
}

void Dialog::HideDialog(HideOptions options) {
    if (m_needRemove || IsAdvertOnScreen()) {
        return;
    }
    // Erasing comes first, so that ShowLastOpenDialog cannot bring back the very dialog that is
    // leaving, and one hidden twice is not listed twice.
    std::erase(Globals.gLastOpenDialogs, Ref<Dialog>(this));
    if (options.needRemove) {
        ShowLastOpenDialog();
    } else {
        Globals.gLastOpenDialogs.push_back(this);
    }
    m_needRemove = options.needRemove;
    SetDefaultCursor();
    BlockClick(true);

    CancelMotion();
    if (options.needFullClose) {
        m_slide = Tween::MoveLocalY(node(), AboveScreen(*node(), 200), kHideTime)
                      .Delay(options.delay)
                      .Ease(Ease::InBack)
                      .OnComplete([this] { RemoveDialog(); });
        // The mark is timed from this call and not from the start of the slide: with the usual
        // delay of 0.1 s it falls 0.2 s into the movement, which ends at 0.7 s.
        m_closingMark = After(kTimeToClosingMark, [this] {
            m_onClose = true;
            PlaySound("dialog_close");
        });
    } else if (options.needAlpha) {
        m_fade = Tween::Alpha(node(), 0, kHideTime).Delay(options.delay).OnComplete([this] { RemoveDialog(); });
    } else {
        RemoveDialog();
    }
}

void Dialog::CancelMotion() {
    m_slide.Cancel();
    m_fade.Cancel();
    m_closingMark.Cancel();
}

void Dialog::ShowLastOpenDialog() {
    // These two open over a dialog, never in its place, so nobody is waiting for them to go.
    const bool isAside = m_dialogType == DialogTypes::WAIT_DIALOG || m_dialogType == DialogTypes::TUTORIAL_DIALOG;
    if (Globals.gLastOpenDialogs.empty() || isAside) {
        return;
    }
    // A single waiting dialog returns for each removal, the last hidden first. Its delay of 1 s
    // outlasts a default close of 0.1 + 0.6 = 0.7 s, so the two do not cross.
    const Ref<Dialog> last = Globals.gLastOpenDialogs.back();
    Globals.gLastOpenDialogs.pop_back();
    if (last) {  // unless it went with an earlier scene
        last->ShowDialog({.delay = kComeBackDelay});
    }
}

void Dialog::RemoveDialog() {
    // Every way of hiding ends here, also for a dialog that is only stepping aside; that one must
    // stay on the list and on the board.
    if (!m_needRemove) {
        return;
    }
    const Ref<BaseBoard> board = CurrentBoard();
    App().dialogs().RemoveDialog(this);
    board->RemoveDialogFromBoard(this);
    if (App().dialogs().GetDialogsCount() == 0) {
        // The timer belongs to the board and captures nothing of this dialog, which has just been
        // taken off it.
        board->After(kTopBarReturnDelay, [board] { board->AttachHudToHudLayer(); });
        board->EnableClickOnTurnIcons();
    }
}

// Darkening

bool Dialog::IsDialogShouldBeDarken() {
    return !App().dialogs().IsUpperDialog(this);
}

void Dialog::UpdateDarkColor() {
    const bool darken = IsDialogShouldBeDarken();
    // Clicks are touched only when the state changes, so the block set by HideDialog holds until a
    // dialog that was covered comes uppermost again. One that is leaving for good stays blocked
    // even then.
    if (darken != m_dialogInteractibleDisabledOnDarkColor) {
        m_dialogInteractibleDisabledOnDarkColor = darken;
        BlockClick(darken || m_needRemove);
    }
    // Brightness changes by 1 per second, so going from 1 to 0.5 takes half a second. At either
    // end Clamp returns the exact limit, so the comparison below finds no change and the
    // recolouring stops.
    m_darkColor = Clamp(m_darkColor + (darken ? -Time::Delta() : Time::Delta()), kDarkest, 1.0f);
    if (m_darkColor != m_applaydDarkColor) {
        // The colours are recorded once, before the first tint, so that each step starts from the
        // originals and not from colours already darkened.
        if (!m_textElementInitialColors) {
            m_textElementInitialColors = BuildAllChildElementsColorList(node());
        }
        m_applaydDarkColor = m_darkColor;
        ApplayColorToAllElements(node(), *m_textElementInitialColors, m_darkColor);
    }
}

void Dialog::BlockClick(bool needBlock) {
    node()->SetInteractable(!needBlock);
    node()->SetBlocksPointer(!needBlock);
}

// A press outside

void Dialog::CheckClickOutOffDialog() {
    if (m_onClose || m_needRemove || !m_isFullShown || !m_needCloseByClickOut || CurrentBoard()->m_sceneLoading) {
        return;
    }
    // The position is tested first because PrepareCloseByClickOut has side effects, which a press
    // inside the panel must not set off.
    if (!BaseBoard::IsMouseOnIcon(node()) && PrepareCloseByClickOut()) {
        HideDialog();
    }
}

/// Does what this type of dialog adds to the press, and tells whether it may close.
bool Dialog::PrepareCloseByClickOut() {
    OpenDialogs& open = App().dialogs();
    // Update does not ask which dialog is uppermost, so a covered one sees the press too. The
    // first two cases keep theirs open while another dialog, or the tutorial, is there.
    switch (m_dialogType) {
    case DialogTypes::SELECT_LEVEL_DIALOG:
        return open.GetDialogsCount() <= 1;
    case DialogTypes::GOLEM_DIALOG:
        return !open.GetDialog(DialogTypes::TUTORIAL_DIALOG);
    case DialogTypes::RATE_DIALOG:
        Profile().IncrementFlag(Flag::kCloseRateCount);
        return true;
    case DialogTypes::NOT_ENOUGHT_ITEM_DIALOG:
        if (const Ref<Dialog> selection = open.GetDialog(DialogTypes::SELECT_LEVEL_DIALOG)) {
            open.RemoveDialog(selection);
            CurrentBoard()->RemoveDialogFromBoard(selection);
        }
        if (const Ref<Dialog> win = open.GetDialog(DialogTypes::WIN_DIALOG)) {
            win->ShowDialog({.delay = kComeBackDelay});
        }
        return true;
    default:
        return true;
    }
}

// Sorting above a figure

int Dialog::GetCharacterMaxOrderId() const {
    const Ref<Node> figure = node()->Find("character") ? node()->Find("character") : node()->Find("golem");
    int order = 0;
    if (myassert(bool(figure))) {
        for (const Ref<Node>& part : GetAllMeshes(figure)) {
            order = std::max(order, part->SortingOrder());
        }
    }
    return order;
}

void Dialog::SortingObjects(int startId) {
    for (const Ref<Node>& child : node()->Children()) {
        if (child->HasOwnSorting()) {
            // The sibling index counts children without sorting as well, so orders may have gaps:
            // from 12, the child at index 3 passes in 15.
            child->SetSorting("DialogLayer", GetSortingOrderFromSibling(startId + child->SiblingIndex()));
        }
    }
}
