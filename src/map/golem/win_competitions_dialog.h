#pragma once

#include "core/dialogs/dialog.h"

/// The end of a competition that was won: the golem's wanted poster gets its seal.
///
/// It pays the award and ends the competition as soon as it appears. The top bar catches up when the player goes on,
/// which is the only way out of it, and leads to the map.
class WinCompetitionsDialog final : public Dialog {
public:
    /// The competition must still be running.
    void Init();

private:
    void Load(const Properties& properties) override;
    void Awake() override;
    void Start() override;

    void FlyAward();

    Ref<Text> m_labelReward;
    Ref<Text> m_labelRewardCount;
    Ref<Node> m_iconWantedGolem;
    Ref<Node> m_rewardIcon;
    Ref<Animator> m_doneSeal;
    Ref<Button> m_continue;
};
