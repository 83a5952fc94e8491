/*
 * Fades the curtain node and acts on where a fade ends. `StartFadeToAlpha` runs the tween and
 * `EndFadeAction` follows it: at full cover it loads the scene named in `m_loadingScene`, and when
 * clear it switches the node off. `GameApp::Update` polls `m_needDownFade`, which starts the way
 * back to clear. `Init` must have found the node before any other method is used.
 */
#include "core/app/global_fade.h"

#include "core/core.h"

#include <utility>

namespace {

constexpr float kFadeTime = 1;
constexpr float kTipHideTime = 0.25f;
/// So that no sliver of the scene shows at the screen's edge.
constexpr float kOverhang = 6;
constexpr int kTipTextId = 5106;
constexpr int kTapToContinueTextId = 5;

void AddToTipsScreen(std::string_view templatePath, float y) {
    const Ref<Node> piece = Instantiate(templatePath, Globals.gTipsBack);
    piece->SetScale(Globals.gLowResScale);
    piece->SetLocalPosition({0, y});
}

}  // namespace

void GlobalFade::Init(Ref<Node> fade) {
    if (!myassert(bool(fade), "Global fade object not found!")) {
        return;
    }
    m_globalFade = fade->Get<Image>();
    fade->SetSize(Screen::Size() + Vec2{kOverhang, kOverhang});

    // The loading scene is built before the text table is read, so its labels get their words here.
    m_tapToContinue = fade->Find("text");
    // With a screen height of 1080 this gives -440.
    m_tapToContinue->SetLocalPosition({0, 100 - Screen::Size().y / 2});
    // The label stays still until `StartShowTapToScreen` turns its animation on.
    m_tapToContinue->Get<Animator>()->SetEnabled(false);
    CommonFunctions::SetLabelText(m_tapToContinue->Get<Text>(), kTapToContinueTextId);
    if (const Ref<Text> tip = fade->Get<Text>("tips_info")) {
        CommonFunctions::SetLabelText(tip, kTipTextId);
    }
}

float GlobalFade::Alpha() const {
    return m_globalFade->node()->Alpha();
}

void GlobalFade::SetAlpha(float alpha) {
    m_globalFade->node()->SetAlpha(alpha);
}

void GlobalFade::StartFadeToAlpha(float alpha, bool needTips, float delay) {
    if (needTips) {
        // A fade to clear without tips changes no picture, so the curtain goes away with the one
        // it is showing.
        CreateTipsScreen();
    } else if (alpha != 0) {
        m_globalFade->SetSprite(Sprite::Load("images/fade"));
    }
    const Ref<Node> fade = m_globalFade->node();
    // An earlier fade to clear has switched the node off.
    fade->SetActive(true);

    // A fade that is still clearing would switch the curtain off in the middle of this one.
    Tween::CancelAllOf(fade);
    if (const Ref<Node> tip = fade->Find("tips_info")) {
        // On the way to clear the tip is gone after a quarter of a second, while the curtain takes
        // a full one.
        Tween::Alpha(tip, alpha, alpha == 0 ? kTipHideTime : kFadeTime).Delay(delay).While(fade);
    }
    Tween::Alpha(fade, alpha, kFadeTime).Delay(delay).OnComplete([this] { EndFadeAction(); });
}

void GlobalFade::UpdateLoadSceneAction() {
    if (!CurrentBoard() || m_loadingScene.empty()) {
        return;
    }
    // This stops the music's fade too, which `MusicManager::Update` then takes up again.
    Tween::CancelAll();
    // Emptying the name along with the load keeps the next opaque fade from loading the same scene
    // again.
    Scene::Load(std::exchange(m_loadingScene, ""));
    App().dialogs().Clear();
}

void GlobalFade::UpdateEndFadeActionFlagTime() {
    // Reading the flag also clears it, so one request starts one fade.
    if (!std::exchange(m_needDownFade, false)) {
        return;
    }
    StartFadeToAlpha(0, false, 0);
    if (const Ref<BaseBoard> board = CurrentBoard()) {
        board->OnFadeInStarted();
    }
}

void GlobalFade::StartShowTapToScreen() {
    if (m_tapToContinue->IsActive()) {
        m_tapToContinue->Get<Animator>()->SetEnabled(true);
    }
}

void GlobalFade::CreateTipsScreen() {
    // The tips are built once and stay under the curtain. The plain image is switched off here and
    // not switched on again.
    if (!Globals.gTipsBack) {
        BuildTipsBack();
    }
    m_globalFade->SetEnabled(false);
    m_tapToContinue->SetAsLastSibling();
}

void GlobalFade::BuildTipsBack() {
    Globals.gTipsBack =
        CommonFunctions::CreateRibbonImage("images/tips_screen/back_left", "images/tips_screen/back_middle",
                                           "images/tips_screen/back_right", Screen::Size().x);
    Globals.gTipsBack->SetParent(m_globalFade->node());
    Globals.gTipsBack->SetAsFirstSibling();
    Globals.gTipsBack->SetLocalPosition({});
    AddToTipsScreen("tips/tips_icon", 180);
    AddToTipsScreen("tips/tips_logo", -260);
}

void GlobalFade::EndFadeAction() {
    // Only the two ends matter: a fade to 0.5 leaves the curtain active and loads nothing.
    if (Alpha() == 0) {
        m_globalFade->node()->SetActive(false);
    } else if (Alpha() == 1) {
        UpdateLoadSceneAction();
    }
}
