#pragma once

#include "economy/rewards/reward_info.h"
#include "engine/prelude.h"

class RewardRouletteIcon;

/// One sector of the wheel: its prize, and the light that blinks when it has won.
class SectorRoulette final : public Component {
public:
    void Init();
    RewardInfo Reward() const;

    /// On and off three times.
    void StartBlink();
    /// Cuts a blink short, and fades the light out.
    void CancelAnimation();

private:
    void Load(const Properties& properties) override;

    void Blink(int fadesLeft);

    Ref<RewardRouletteIcon> m_reward;
    Ref<Node> m_light;
    Tween m_animation;
};
