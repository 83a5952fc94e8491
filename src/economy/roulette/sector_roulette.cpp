/*
 * Drives one sector's light and passes on the prize that its icon holds. `Show` and `Hide` both go
 * through `FadeLight`, and a blink is a chain of such fades, each started by the end of the one
 * before.
 */
#include "economy/roulette/sector_roulette.h"

#include "economy/rewards/reward_roulette_icon.h"

#include <utility>

REGISTER_COMPONENT(SectorRoulette);

namespace {

constexpr int kBlinks = 3;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void SectorRoulette::Load(const Properties& properties) {
    properties.Read("reward", m_reward);
    properties.Read("light", m_light);
}

void SectorRoulette::Init() {
    Hide(false);
    // 0 keeps the template's count, which is the amount that `Reward` reports.
    m_reward->Init(0);
    m_reward->ShowCount(false);
}

RewardInfo SectorRoulette::Reward() const {
    return m_reward->Reward();
}

void SectorRoulette::Show(bool needTween, std::function<void()> callBack) {
    FadeLight(1, needTween, std::move(callBack));
}

void SectorRoulette::Hide(bool needTween, std::function<void()> callBack) {
    FadeLight(0, needTween, std::move(callBack));
}

void SectorRoulette::FadeLight(float alpha, bool needTween, std::function<void()> callBack) {
    if (needTween) {
        // Kept so that `CancelAnimation` can stop the fade and, with it, the rest of the chain.
        m_animation = Tween::Alpha(m_light, alpha, kFadeSeconds).OnComplete(std::move(callBack));
    } else {
        m_light->SetAlpha(alpha);
    }
}

void SectorRoulette::StartBlink() {
    Blink(kBlinks);
}

// One round is a fade in and a fade out, 0.6 seconds. From 3 it runs 3, 2, 1 and stops at 0 after
// about 1.8 seconds, with the light off.
void SectorRoulette::Blink(int times) {
    if (times > 0) {
        Show(true, [this, times] { Hide(true, [this, times] { Blink(times - 1); }); });
    }
}

void SectorRoulette::CancelAnimation() {
    m_animation.Cancel();
}
