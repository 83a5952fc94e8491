#include "economy/roulette/sector_roulette.h"

#include "economy/rewards/reward_roulette_icon.h"

REGISTER_COMPONENT(SectorRoulette);

namespace {

constexpr int kFadesPerBlink = 6;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void SectorRoulette::Load(const Properties& properties) {
    properties.Read("reward", m_reward);
    properties.Read("light", m_light);
}

void SectorRoulette::Init() {
    m_light->SetAlpha(0);
    m_reward->Init(0);
    m_reward->ShowCount(false);
}

RewardInfo SectorRoulette::Reward() const {
    return m_reward->Reward();
}

void SectorRoulette::StartBlink() {
    Blink(kFadesPerBlink);
}

void SectorRoulette::Blink(int fadesLeft) {
    if (fadesLeft > 0) {
        m_animation = Tween::Alpha(m_light, m_light->Alpha() > 0 ? 0 : 1, kFadeSeconds).OnComplete([this, fadesLeft] {
            Blink(fadesLeft - 1);
        });
    }
}

void SectorRoulette::CancelAnimation() {
    m_animation.Cancel();
    m_animation = Tween::Alpha(m_light, 0, kFadeSeconds);
}
