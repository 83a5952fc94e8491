/*
 * Answers taps on the golem's portrait according to whether it has been unlocked: a hint before,
 * the fight after. The dialog calls Init first, then Unlock once the chains are gone. A fight
 * starts only if time is left and the map accepts the level.
 */
#include "map/golem/golem_loc_icon.h"

#include "core/core.h"
#include "map/golem/golem.h"
#include "map/map_board.h"
#include "story/tutorial_dialog.h"

REGISTER_COMPONENT(GolemLocIcon);

using namespace CommonFunctions;

namespace {

constexpr int kStillChainedTextId = 2255;
constexpr float kSweepSeconds = 2;
constexpr float kSweepPause = 5;
constexpr float kDipSeconds = 0.1f;
constexpr Vec2 kDip{-0.1f, -0.1f};

}  // namespace

void GolemLocIcon::Load(const Properties& properties) {
    properties.Read("streak", m_blinkObj);
}

void GolemLocIcon::Init(Ref<Dialog> dialog, Ref<Node> frame) {
    m_dialog = dialog;
    m_farme = frame;
    WireButton(node()->Get<Button>(), [this] { OnClick(); });
}

// Meant to be called once, as each call begins another endless chain of sweeps.
void GolemLocIcon::Unlock() {
    m_isGolemUnloc = true;
    m_blinkObj->SetActive(true);
    StartBlink();
}

void GolemLocIcon::StartBlink() {
    const Vec2 size = node()->Size();
    // A portrait of 200 by 100 has its light travel from (-200, 100) to (200, -100). The next
    // sweep begins 7 seconds after this one.
    m_blinkObj->SetLocalPosition({-size.x, size.y});
    Tween::MoveLocal(m_blinkObj, Vec2{size.x, -size.y}, kSweepSeconds);
    After(kSweepSeconds + kSweepPause, [this] { StartBlink(); });
}

void GolemLocIcon::OnClick() {
    if (CurrentBoard()->m_sceneLoading) {
        return;
    }
    PlaySound(kButtonClickSound);
    if (m_isGolemUnloc) {
        // The portrait's own dialog accounts for the one allowed.
        if (App().dialogs().GetDialogsCount() <= 1) {
            ClickVisual();
            StartFight();
        }
    } else if (!IsTutorialOpen() && !CheckAllGolemHandComplite()) {
        StartMessage(kStillChainedTextId);
    }
}

void GolemLocIcon::ClickVisual() {
    // A second press during the 0.3 seconds would take a half-dipped scale for the resting one.
    if (m_onBlink) {
        return;
    }
    m_onBlink = true;
    for (const Ref<Node> part : {node(), m_farme}) {
        BlinkSceneObject(part, part->Scale(), kDip, kDipSeconds, 0, false);
    }
    After(3 * kDipSeconds, [this] { m_onBlink = false; });
}

void GolemLocIcon::StartFight() {
    Golem& golem = *App().m_golem;
    if (golem.IsTimeOut() || !MapBoard::Current()->TryStartLevel(m_dialog)) {
        return;
    }
    SetDefaultCursor();
    // Comes only after the level was accepted, since the mark it sets lets the competition's time
    // run below 0.
    golem.StartBossFight();
}
