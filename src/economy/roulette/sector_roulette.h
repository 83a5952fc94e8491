#pragma once

#include "economy/rewards/reward_info.h"
#include "engine/prelude.h"

#include <functional>

class RewardRouletteIcon;

/// One sector of the wheel: its prize, and the light that blinks when it has won.
class SectorRoulette final : public Component {
public:
    void Init();
    RewardInfo Reward() const;

    /// Switch the light, at once or in a fade. Only a fade ends in `callBack`.
    void Show(bool needTween, std::function<void()> callBack = {});
    void Hide(bool needTween, std::function<void()> callBack = {});
    /// On and off three times.
    void StartBlink();
    /// Cuts a blink short, and leaves the light as it is.
    void CancelAnimation();

private:
    void Load(const Properties& properties) override;

    void FadeLight(float alpha, bool needTween, std::function<void()> callBack);
    void Blink(int times);

    Ref<RewardRouletteIcon> m_reward;
    Ref<Node> m_light;
    Tween m_animation;
};
