/*
 * Finds a scene's named layers and runs what lies over them: the top bar, the dialogs with their
 * dimmed backdrop, and the way out to another scene. `Init` has to come before a dialog is opened
 * or the top bar is moved, since both hang on the layers it finds. Opening a dialog lifts the top
 * bar to the dialog layer and adds the dialog to the application's list. That list then steers the
 * backdrop in `Update`, and tells when the layers below may catch the pointer again.
 */
#include "core/board/base_board.h"

#include "core/app/timed_feature.h"
#include "core/core.h"
#include "core/dialogs/options_dialog.h"
#include "economy/store/store_dialog.h"
#include "platform/device.h"
#include "platform/system.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(BaseBoard);

using namespace CommonFunctions;

namespace {

/// The table's backdrop is dimmed already, so dialogs dim it by this much less.
constexpr float kTableDimmingRelief = 0.2f;
/// How far the backdrop can follow the device's tilt.
constexpr float kTiltReach = 50;

// Raises an assertion for a missing layer but still returns, so the result can be none.
Ref<Node> FindLayer(std::string_view name, std::string_view complaint) {
    const Ref<Node> layer = Scene::Find(name);
    myassert(bool(layer), complaint);
    return layer;
}

/// Finds a layer, gives it the design's size and scales it.
Ref<Node> FitLayer(std::string_view name, std::string_view complaint, float scale = 1) {
    const Ref<Node> layer = FindLayer(name, complaint);
    if (layer) {
        layer->SetSize({static_cast<float>(Globals.gDefaultGameWidth), static_cast<float>(Globals.gGameHeight)});
        // Multiplies into the scale the layer has already: 1, with a low-resolution scale of 0.8
        // and a `scale` of 0.9, ends at 0.72.
        layer->SetScale(layer->Scale() * Globals.gLowResScale * scale);
    }
    return layer;
}

/// The story's figures make their own entrance, and only two kinds of dialog ever fade in.
Dialog::ShowOptions MotionFor(std::string_view dialogName, const DialogOptions& options) {
    return {.delay = options.delay,
            .needFullShow = options.needFullShow && dialogName != "CharactersDialog",
            .needAlpha =
                dialogName == "SelectLevelDialog" || (dialogName == "TutorialDialog" && options.needAlphdShow)};
}

}  // namespace

void BaseBoard::Load(const Properties& properties) {
    properties.Read("top-bar", m_topBar);
    properties.Read("debug-label", m_debugVersionTextObj);
    properties.Read("skip-dark-alpha", m_skipUpdateDarkAlpha);
    // Kept apart from the component because the attach functions move this node between layers.
    // Without a top bar it stays none, and they do nothing.
    m_hudObject = m_topBar ? m_topBar->node() : nullptr;
}

void BaseBoard::Update() {
    UpdateDarkAlpha();
    UpdateGyro();
}

// Setting up

void BaseBoard::InitBlackBarsLayer() {
    m_blackBarsLayer = FindLayer("BlackBarsLayer", "");
}

void BaseBoard::Init() {
    const float narrow = Globals.gNoneWideScaleCoeff;
    m_dialogLayer = FitLayer("DialogLayer", "Dialog layer not found!");
    m_dialogFadeObj = FindLayer("fade_dialog", "Fade object not found!");
    if (m_dialogFadeObj) {
        // Dividing makes up for a later shrink by the same factor: a screen 1000 wide at 0.8 gives
        // 1250, which covers 1000 again once scaled.
        m_dialogFadeObj->SetSize(Screen::Size() / Globals.gLowResScale);
    }
    m_hudLayer = FindLayer("HudLayer", "Hud layer not found!");
    m_backgrounLayer = FindLayer("Background", "Background layer not found!");
    m_overInterfaceLayer = FitLayer("OverInterfaceLayer", "OverInterface layer not found!", narrow);

    // The kind of board decides which layers are looked for, because a failed search raises an
    // assertion. The members for the other kind stay none, so shared code has to test them.
    if (m_type == BoardType::MAP_BOARD) {
        m_effectLayer = FindLayer("EffectLayer", "EffectLayer layer not found!");
    } else if (m_type == BoardType::GAME_BOARD) {
        m_interfaceLayer = FitLayer("InterfaceLayer", "Interface layer not found!");
        m_cardsLayer = FitLayer("CardsLayer", "Cards layer not found!", narrow);
        m_overCardsLayer = FitLayer("OverCardsLayer", "OverCards layer not found!", narrow);
    }
}

void BaseBoard::InitTopHud() {
    if (!myassert(bool(m_topBar))) {
        return;
    }
    m_topBar->Init();
    // The handler keeps `store` as a view until the click, so the name has to outlive this call.
    // The string literals below do.
    const auto wireStore = [this](Ref<Button> button, std::string_view store) {
        WireButton(button, [this, store] {
            if (AcceptsTopBarClick()) {
                StartStoreDialog(store);
            }
        });
    };
    wireStore(m_topBar->m_buyHeartsButton, "StoreHeartsDialog");
    wireStore(m_topBar->m_buyCoinsButton, "StoreCoinsDialog");
    wireStore(m_topBar->m_buyManaButton, "StoreStaminaDialog");
    WireButton(m_topBar->m_optionsButton, [this] {
        if (AcceptsTopBarClick()) {
            PlaySound(kButtonClickSound);
            StartOptionsDialog();
        }
    });
}

void BaseBoard::SetFadeAlpha(float alpha) {
    App().fade().SetAlpha(alpha);
}

void BaseBoard::CheckNeedWarnDebugVersion() {
    if (myassert(bool(m_debugVersionTextObj))) {
        m_debugVersionTextObj->SetActive(Globals.gDebugMode);
    }
    if (Globals.gEditorButtonsContainer) {
        // The buttons are carried over from the last scene by `StartLoadScene`, so they are hung
        // on this scene's layer, and built only when there are none. `m_hudLayer` has to be found
        // first.
        Globals.gEditorButtonsContainer->SetParent(m_hudLayer);
    } else if (Globals.gDebugMode) {
        Globals.gEditorButtonsContainer = Instantiate("debug/editor_buttons", m_hudLayer);
    }
}

void BaseBoard::RecalcSceneScaleForLowRes() {
    if (Globals.gLowResScale >= 1) {
        return;
    }
    // Other boards leave their background as it is. The loop passes over this empty entry, as it
    // does over layers that this kind of board lacks.
    const Ref<Node> mapBackground = m_type == BoardType::MAP_BOARD ? m_backgrounLayer : nullptr;
    for (const Ref<Node>& layer : {m_dialogLayer, m_hudLayer, mapBackground, m_interfaceLayer, m_cardsLayer}) {
        if (layer) {
            layer->SetScale(layer->Scale() * Globals.gLowResScale);
        }
    }
}

// Needs `InitBlackBarsLayer` first, as the layer is used untested. A bar that isn't found is
// passed over.
void BaseBoard::RemoveBlackBars() {
    for (const std::string_view name : {"blackBarLeft", "blackBarRight"}) {
        if (const Ref<Node> bar = m_blackBarsLayer->Find(name)) {
            bar->DestroyNow();
        }
    }
}

// The top bar

bool BaseBoard::AcceptsTopBarClick() const {
    return !m_hudOnFade && !m_sceneLoading && !IsBusy();
}

void BaseBoard::AttachHudToDlgLayer() {
    if (m_hudObject) {
        // `AcceptsTopBarClick` reads this, so the bar's buttons go dead as it is lifted and work
        // again once `AttachHudToHudLayer` clears it.
        m_hudOnFade = true;
        m_hudObject->SetParent(m_dialogLayer);
        m_hudObject->SetAsLastSibling();
    }
}

void BaseBoard::AttachHudToHudLayer() {
    if (m_hudObject) {
        m_hudOnFade = false;
        m_hudObject->SetParent(m_hudLayer);
        m_hudObject->SetAsLastSibling();
    }
}

// Dialogs and scenes

Ref<Dialog> BaseBoard::StartDialog(std::string_view dialogName, DialogOptions options) {
    const Ref<Node> root = Instantiate(Format("dialogs/{0}", dialogName), m_dialogLayer);
    if (!root) {
        return {};
    }
    const Ref<Dialog> dialog = root->Get<Dialog>();
    if (!myassert(bool(dialog), "Dialog component not found!")) {
        // The template is on the dialog layer by now, so it has to be taken off again, or it would
        // stay there with nothing to close it.
        root->Destroy();
        return {};
    }
    root->SetScale(Globals.gNoneWideScaleCoeff);
    // Worked out from the dialog's place among its siblings at this moment, before
    // `AttachHudToDlgLayer` moves the top bar to the end of the same layer.
    root->SetSorting("DialogLayer", GetSortingOrderFromSibling(root->SiblingIndex()));
    dialog->ShowDialog(MotionFor(dialogName, options));

    if (options.modal) {
        // The layers under a modal dialog stop catching the pointer. `RemoveDialogFromBoard` turns
        // this back when no dialog is left in the list.
        SetLayersBlockPointer(false);
    }
    DisableClickOnTurnIcons();
    AttachHudToDlgLayer();
    App().dialogs().AddDialog(dialog);
    return dialog;
}

void BaseBoard::StartStoreDialog(std::string_view dialogName, float delay) {
    if (const Ref<StoreDialog> store = StartDialog<StoreDialog>(dialogName, {.delay = delay})) {
        store->Init();
    }
}

void BaseBoard::StartOptionsDialog() {
    const Ref<OptionsDialog> options = StartDialog<OptionsDialog>("OptionsDialog");
    options->Init();
    options->m_needCloseByClickOut = !Globals.gDebugMode;  // the cheat panel lies outside the frame
}

void BaseBoard::RemoveDialogFromBoard(Ref<Dialog> dialog) {
    dialog->node()->Destroy();
    // Counts the listed dialogs, not the nodes. If the closing one were still listed, the count
    // wouldn't reach 0 here and the layers would go on letting the pointer through.
    if (App().dialogs().GetDialogsCount() == 0) {
        SetLayersBlockPointer(true);
    }
}

void BaseBoard::SetLayersBlockPointer(bool blocks) {
    for (const Ref<Node>& layer : {m_hudLayer, m_interfaceLayer, m_overInterfaceLayer}) {
        if (layer) {
            layer->SetBlocksPointer(blocks);
        }
    }
}

void BaseBoard::StartLoadScene(std::string_view sceneName, LoadSceneOptions options) {
    // Set before the fade, so that a click on the top bar during the wait can't open a store or
    // the options.
    m_sceneLoading = true;
    GlobalFade& fade = App().fade();
    // Stored before either branch, since neither call below is given the scene's name.
    fade.m_loadingScene = sceneName;
    if (options.needFade) {
        fade.StartFadeToAlpha(1, options.needTips, options.delay);
    } else {
        fade.UpdateLoadSceneAction();
    }
    if (Globals.gEditorButtonsContainer) {
        // The buttons hang on this scene's layer and would go away with it.
        // `CheckNeedWarnDebugVersion` gives them a new parent in the next scene.
        Globals.gEditorButtonsContainer->KeepAcrossScenes();
    }
}

/// The lowest dialog that wants the backdrop and isn't closing decides how dark it gets.
void BaseBoard::UpdateDarkAlpha() {
    if (m_skipUpdateDarkAlpha || !m_dialogFadeObj) {
        return;
    }
    const std::vector<Ref<Dialog>>& dialogs = App().dialogs().Dialogs();
    const auto deciding =
        std::ranges::find_if(dialogs, [](Ref<Dialog> dialog) { return dialog->m_needDarkAlpha && !dialog->m_onClose; });

    const Ref<Image> backdrop = m_dialogFadeObj->Get<Image>();
    // Clearing is the default. Alpha moves by 1 a second either way, so a backdrop at 0.6 takes
    // 0.6 seconds to go.
    float alpha = backdrop->GetColor().a - Time::Delta();
    if (deciding != dialogs.end()) {
        const float relief = m_type == BoardType::GAME_BOARD ? kTableDimmingRelief : 0;
        // Rises with time up to the cap: a dialog's 0.8 becomes 0.6 on the table. If the deciding
        // dialog changes to one with a lower cap, alpha drops to it at once instead of fading.
        alpha = ClampUp(backdrop->GetColor().a + Time::Delta(), (*deciding)->m_maxDarkColor - relief);
    }
    backdrop->SetAlpha(ClampDown(alpha, 0));
    // A clear backdrop is switched off. This runs on the board, not on the backdrop, so the next
    // dialog that wants dimming can switch it on again.
    m_dialogFadeObj->SetActive(alpha > 0);
}

/// Where the screen's normal points, as the device tilts.
void BaseBoard::UpdateGyro() {
    // The two sums, doubled, are x and y of the z axis turned by a unit quaternion, so each part
    // of the tilt stays within 50 either way. No rotation gives 0, and 30 degrees about y gives x
    // = 50 * 0.5 = 25.
    const auto [x, y, z, w] = engine::Device().system.GyroscopeAttitude();
    const Vec2 tilt = Vec2{x * z + w * y, y * z - w * x} * (2 * kTiltReach);
    // The flag goes up only on a real change, so a follower has nothing to do while the device
    // lies still.
    if (tilt != Globals.gGyroVector) {
        Globals.gGyroVector = tilt;
        m_gyroChanged = true;
    }
}

// The pointer

bool BaseBoard::IsMouseOnIcon(Ref<Node> icon) {
    if (!icon) {
        return false;
    }
    const Vec2 offset = Input::PointerInWorld() - icon->Position();
    // Half the size each way from the centre: a 100 by 60 icon takes offsets below 50 across and
    // below 30 up or down.
    return std::abs(offset.x) < icon->Size().x / 2 && std::abs(offset.y) < icon->Size().y / 2;
}

bool BaseBoard::IsMouseOnHud() const {
    return IsMouseOnIcon(m_hudObject);
}

bool BaseBoard::IsMouseOnButtonOptions() const {
    return IsMouseOnIcon(m_topBar->m_optionsButton->node());
}

bool BaseBoard::IsMouseOnFeatureIcon() {
    return std::ranges::any_of(App().m_timedFeatures, [](const auto& feature) {
        // The record is tested first, so the icon of a feature that isn't running is never looked
        // at.
        return feature->HasRecord() && IsMouseOnIcon(feature->m_icon);
    });
}

void BaseBoard::BlockMouseClick(bool needBlock) {
    if (m_type != BoardType::MAP_BOARD) {
        return;
    }
    // `Init` has to have found these four layers, as they are used untested.
    // `SetLayersBlockPointer` writes the same pointer switch on the HUD and over-interface layers,
    // and the later call wins.
    for (const Ref<Node>& layer : {m_backgrounLayer, m_hudLayer, m_overInterfaceLayer, m_dialogLayer}) {
        layer->SetInteractable(!needBlock);
        layer->SetBlocksPointer(!needBlock);
    }
}
