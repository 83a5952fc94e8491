/*
 * Drives a countdown icon: each Update asks the subclass for the time left, writes it out and
 * reacts when it crosses zero. While there is no time to show, label and state stay as they were.
 */
#include "map/feature_icon.h"

#include "core/common/fades.h"
#include "core/core.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void FeatureIcon::Load(const Properties& properties) {
    properties.Read("time", m_timeLabe);
    properties.Read("time-out", m_timeOutObj);
}

void FeatureIcon::Init() {
    CommonFunctions::WireButton(node()->Get<Button>(), [this] { OnClick(); });
}

void FeatureIcon::Update() {
    if (const std::optional<double> seconds = TimeLeft()) {
        CheckLeftTime(*seconds);
        m_timeLabe->SetText(TimeText(*seconds));
    }
}

std::string FeatureIcon::TimeText(double seconds) const {
    return CommonFunctions::GetTimeHoursAndMinutes(seconds);
}

void FeatureIcon::CheckLeftTime(double seconds) {
    // Goes on only when the state flips. At 5 seconds false equals false and it returns; at 0 it
    // passes once, and again if time is added later.
    if (m_timeOut == (seconds <= 0)) {
        return;
    }
    m_timeOut = !m_timeOut;
    if (m_timeOutObj) {
        Tween::Alpha(m_timeOutObj, m_timeOut ? 1 : 0, kFadeSeconds);
    }
    if (m_timeOut) {
        CheckNeedUpdateOpenDialog();
    }
}

void FeatureIcon::CheckNeedUpdateOpenDialog() const {
    // A dialog that is closed, or can't be updated, gives null and is skipped.
    if (auto* dialog = dynamic_cast<IUpdateDialog*>(App().dialogs().GetDialog(OwnDialog()).OrNull())) {
        dialog->UpdateDialog();
    }
}

void FeatureIcon::OnClick() {
    const Ref<BaseBoard> board = CurrentBoard();
    if (board->m_hudOnFade || board->m_sceneLoading) {
        return;
    }
    PlaySound(kButtonClickSound);
    CommonFunctions::BlinkSceneObject(node(), node()->Scale(), {-0.1f, -0.1f}, 0.1f, 0, false);
    Open();
}

void FeatureIcon::DestroyIcon() {
    Tween::CancelAllOf(node());  // it may still be fading in
    // The icon takes no more taps while it fades.
    node()->SetInteractable(false);
    FadeAway(node(), kFadeSeconds);
}
