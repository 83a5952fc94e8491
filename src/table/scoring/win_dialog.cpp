/*
 * Runs the end dialog as a chain of steps. Init stores the stars and the heart flag, Start credits
 * the heart, and Update waits until the dialog is fully shown before it lets ShowStars run once;
 * the heart pops after the stars. Both ways out go through Leave, which shuts the buttons and, if
 * there is a heart, runs the action only after its flight to the top bar.
 */
#include "table/scoring/win_dialog.h"

#include "core/core.h"

#include <algorithm>
#include <array>

REGISTER_COMPONENT(WinDialog);

namespace {

/// By the number of stars.
constexpr std::array kHeaderIds = {96, 95, 94, 52};
constexpr float kPopTime = 0.8f;
constexpr float kStarStagger = 0.5f;

bool HeartsAreUnlimited() {
    return Globals.gUnlimitedHeartsTime > 0;
}

// The prize stays inactive through the delay and is switched on as the tween starts, so the sound
// and the first frame fall together. OutBack swells a little past full size before it settles.
void Pop(Ref<Node> prize, float delay, std::string_view sound) {
    prize->SetScale(0);
    Tween::Scale(prize, 1, kPopTime).Delay(delay).Ease(Ease::OutBack).OnStart([prize, sound] {
        prize->SetActive(true);
        PlaySound(sound);
    });
}

}  // namespace

void WinDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("to-map", m_toMapButton);
    properties.Read("replay", m_restartButton);
    properties.Read("heart", m_heartObj);
    properties.Read("celebration", m_celebration);
    properties.Read("stars", m_starsObjList);
    m_dialogType = DialogTypes::WIN_DIALOG;
    m_needCloseByClickOut = false;
}

void WinDialog::Init(int starsCount, bool needHeart) {
    if (SoundsManager::m_instance) {
        SoundsManager::m_instance->StopLoopSound();
    }
    // The count is limited by the star nodes loaded. The header table has four entries, for 0 to 3
    // stars, so a list of more than three nodes could make `at` throw below.
    m_starsCount = std::clamp(starsCount, 0, static_cast<int>(m_starsObjList.size()));
    m_needHeart = needHeart;
    InitHeaderText(kHeaderIds.at(m_starsCount), true);
    CommonFunctions::WireButton(m_toMapButton, [this] { OnToMap(); });
    CommonFunctions::WireButton(m_restartButton, [this] { OnReplay(); });
}

void WinDialog::Start() {
    // Unlimited hearts only skip the credit; the heart still pops and flies, since those steps
    // look at `m_needHeart` alone.
    if (m_needHeart && !HeartsAreUnlimited()) {
        Profile().IncHeartsCount(1, false);
    }
}

void WinDialog::Update() {
    Dialog::Update();
    if (m_isFullShown && m_needShowStar) {
        // Cleared first, because Update comes back every frame.
        m_needShowStar = false;
        ShowStars();
    }
}

// The prizes

void WinDialog::ShowStars() {
    PlaySound(m_starsCount > 0 ? "win" : "stats_worth");
    m_celebration->SetActive(m_starsCount > 0);
    for (int i = 0; i < m_starsCount; ++i) {
        Pop(m_starsObjList[i], kStarStagger * static_cast<float>(i), "star_start_fly");
    }
    // The heart starts together with the last star: three stars start at 0, 0.5 and 1, and the
    // heart at 1. With no stars, `max` keeps the delay from going negative.
    After(kStarStagger * static_cast<float>(std::max(0, m_starsCount - 1)), [this] { ShowHeart(); });
}

void WinDialog::ShowHeart() {
    // If a button was pressed during the delay, the heart is already on its way, and a pop would
    // set its scale back to 0 in flight.
    if (m_needHeart && !m_isLeaving) {
        Pop(m_heartObj, 0, "heart");
    }
}

// The buttons

void WinDialog::OnToMap() {
    Leave([] { CommonFunctions::LoadMapBoard(); });
}

void WinDialog::OnReplay() {
    if (Profile().IsHaveHearts()) {
        Leave([this] { RestartLevel(); });
    } else if (!IsOnClose()) {
        HideDialog({.needRemove = false});
        CurrentBoard()->StartStoreDialog("StoreHeartsDialog", 0.5f);
    }
}

void WinDialog::Leave(Tween::Call action) {
    m_isLeaving = true;
    DisableButtons();
    PlaySound(kButtonClickSound);
    if (m_needHeart) {
        MoveHeartsToTopHud(std::move(action));
    } else {
        action();
    }
}

void WinDialog::DisableButtons() {
    m_toMapButton->SetInteractable(false);
    m_restartButton->SetInteractable(false);
}

bool WinDialog::CheckIfCanRestartLevel() {
    return Profile().GetLevelResult(2, 4) > 0;
}

void WinDialog::MoveHeartsToTopHud(Tween::Call action) {
    const Ref<Node> heart = m_heartObj;
    // A pop that is still waiting or running would fight over the scale. Cancelling it may also
    // mean that its start never ran, so the heart has to be switched on here.
    Tween::CancelAllOf(heart);
    heart->SetActive(true);
    heart->SetSorting("BlackBarsLayer", 0);
    Tween::Scale(heart, 0.7f, 0.7f);
    // The flight takes 0.8, then the label changes, and the action follows a fade of 0.3, so
    // leaving takes about 1.1 in all.
    Tween::Move(heart, CurrentBoard()->topBar().GetPositionHeartsButton(), 0.8f)
        .Ease(Ease::InOutSine)
        .OnComplete([heart, action = std::move(action)] {
            CurrentBoard()->topBar().ChangeHeartsCountLabel(true);
            Tween::Alpha(heart, 0, 0.3f).OnComplete(action);
        });
}

// Another attempt costs a heart. After a cleared table this cancels the one credited in Start: 3
// hearts become 4, and then 3 again.
void WinDialog::RestartLevel() {
    if (!HeartsAreUnlimited()) {
        Profile().DecHeartsCount(true);
    }
    CurrentBoard()->topBar().ChangeHeartsCountLabel(true);
    CurrentBoard()->RestartGameBoard();
    HideDialog();
}
