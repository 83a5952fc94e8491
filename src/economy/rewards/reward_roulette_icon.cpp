/*
 * Keeps a reward's type and count and shows the count on a plate. `Init` blanks the label and the
 * plate, and `ShowCount` brings them back.
 */
#include "economy/rewards/reward_roulette_icon.h"

REGISTER_COMPONENT(RewardRouletteIcon);

namespace {

constexpr float kPlateFadeSeconds = 0.3f;
constexpr float kRollUpSeconds = 0.2f;

}  // namespace

void RewardRouletteIcon::Load(const Properties& properties) {
    // The names follow the order of `TypeReward`: "stamina" is third, as BOUTTLES is.
    properties.Read("type", m_type, {"coin", "heart", "stamina", "wild"});
    properties.Read("count", m_countReward);
    properties.Read("label", m_labelCount);
    properties.Read("plate", m_countBack);
}

void RewardRouletteIcon::Init(int count) {
    if (count > 0) {
        m_countReward = count;
    }
    m_countBack->SetAlpha(0);
    m_labelCount->SetText("");
}

void RewardRouletteIcon::ShowCount(bool needTween) {
    if (!needTween) {
        m_countBack->SetAlpha(1);
        m_labelCount->SetText(ToString(m_countReward));
        return;
    }
    Tween::Alpha(m_countBack, 1, kPlateFadeSeconds);
    // Waits for the plate, so the count starts at 0.3 seconds and is complete at 0.5. The cast
    // drops fractions: 3.9 shows as 3.
    Tween::Value(this, 0, static_cast<float>(m_countReward), kRollUpSeconds, [this](float count) {
        m_labelCount->SetText(ToString(static_cast<int>(count)));
    }).Delay(kPlateFadeSeconds);
}
