#pragma once

#include "engine/prelude.h"

class ProgressBar;

/// The counters along the top of the map and of the table: hearts, coins, player level with its stars, and stamina.
///
/// It is the root component of "ui/top_bar". It only shows: the profile tells it what changed, and the board gives its
/// buttons their meaning. Each counter has at most one count-up running, which starts from the number it shows.
class TopBar final : public Component {
public:
    /// The current board's, or none.
    static Ref<TopBar> Current();

    /// Hangs it from the top edge, fills it from the profile, and hides the parts that the player hasn't met yet.
    void Init();

    void ChangeHeartsCountLabel(bool needTween);
    void UpdateTimerLabel();
    void UpdateCoinsCountLabel(bool needTween);
    /// Moves the shown stamina by `delta`. Unless `ignorMaxCount`, it stops at the cap, and stays put above it.
    void UpdateStaminaVisual(float delta, bool ignorMaxCount, bool needTween);
    void ChangeManaProgres(float countStamina);
    void UpdateStarsCountProgress(bool needTween);
    void UpdateUserLevelUpLabel();

    /// Where flying hearts and coins land, in the world.
    Vec2 GetPositionHeartsButton() const { return m_buyHeartsButton->node()->Position(); }
    Vec2 GetPositionCoinsButton() const { return m_buyCoinsButton->node()->Position(); }

    float m_visualStaminaCount = 0;  // lags behind the profile while a bottle is in the air
    Ref<Node> m_hudStarObject;
    Ref<Button> m_buyHeartsButton;
    Ref<Button> m_buyManaButton;
    Ref<Button> m_buyCoinsButton;
    Ref<Button> m_optionsButton;
    Ref<Text> m_coinsCountLabel;

private:
    void Load(const Properties& properties) override;

    void HangFromTopEdge();
    void ShowStamina(float stamina);

    Ref<ProgressBar> m_userStarsProgress;
    Ref<ProgressBar> m_userManaProgress;
    Ref<Text> m_heartsTimerLabel;
    Ref<Text> m_heartsCountLabel;
    Ref<Text> m_userLevelUpLabel;
    Ref<Text> m_starsCountLabel;
    Ref<Text> m_manaCountLabel;
    Tween m_heartsTween;
    Tween m_staminaTween;
    Tween m_coinsTween;
};
