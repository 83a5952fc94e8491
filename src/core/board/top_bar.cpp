/*
 * Shows the profile's hearts, coins, stamina, stars and level along the top edge of the screen.
 * `Init` fills the widgets without counting, and the update calls later refresh them one by one.
 * Hearts and coins are read from the profile at each call, but stamina moves by deltas from a
 * figure the bar keeps itself, so `Init` has to set that figure before the first delta. Hearts,
 * coins and stamina have one count-up each, cancelled before a new value is shown.
 */
#include "core/board/top_bar.h"

#include "core/core.h"
#include "core/profile/stamina.h"
#include "core/widgets/progress_bar.h"

#include <cmath>
#include <optional>

REGISTER_COMPONENT(TopBar);

namespace {

constexpr float kHeartsCountTime = 0.3f;
constexpr float kCoinsCountTime = 1;
constexpr float kStaminaCountTime = 1;

/// Shows `value` in a label, counting up to it over `seconds` when asked. `running` is the label's one count-up.
void ShowCount(Ref<Text> label, Tween& running, int value, bool needTween, float seconds) {
    // Needed even when no new count-up follows, or the old one would go on writing over the text
    // set below.
    running.Cancel();
    if (!needTween) {
        label->SetText(ToString(value));
        return;
    }
    // Starts from the figure on the label, which in mid-count is the one reached so far. Text that
    // isn't a number starts at `value` itself.
    const int shown = engine::ParseInt(label->GetText()).value_or(value);
    // Rounding down keeps the final figure for the very end when counting up: from 10 to 12, a
    // count of 11.9 still shows 11.
    running = Tween::Value(label, static_cast<float>(shown), static_cast<float>(value), seconds,
                           [label](float count) { label->SetText(ToString(static_cast<int>(std::floor(count)))); });
}

}  // namespace

Ref<TopBar> TopBar::Current() {
    const Ref<BaseBoard> board = CurrentBoard();
    return board ? board->m_topBar : nullptr;
}

void TopBar::Load(const Properties& properties) {
    properties.Read("hearts", m_heartsCountLabel);
    properties.Read("hearts-timer", m_heartsTimerLabel);
    properties.Read("buy-hearts", m_buyHeartsButton);
    properties.Read("coins", m_coinsCountLabel);
    properties.Read("buy-coins", m_buyCoinsButton);
    properties.Read("level", m_userLevelUpLabel);
    properties.Read("star", m_hudStarObject);
    properties.Read("stars", m_starsCountLabel);
    properties.Read("stars-bar", m_userStarsProgress);
    properties.Read("stamina", m_manaCountLabel);
    properties.Read("stamina-bar", m_userManaProgress);
    properties.Read("buy-stamina", m_buyManaButton);
    properties.Read("options", m_optionsButton);
}

void TopBar::Init() {
    HangFromTopEdge();
    ChangeHeartsCountLabel(false);
    UpdateUserLevelUpLabel();
    UpdateCoinsCountLabel(false);
    m_visualStaminaCount = Profile().m_stamina;
    m_manaCountLabel->SetText(Profile().GetCurrentManaCountStr());
    m_userManaProgress->SetProgress(Profile().GetCurrentManaProgress());
    UpdateStarsCountProgress(false);

    node()->Find("left_part")->SetActive(Profile().IsFlagYes(Flag::kUserWasCreated));
    node()->Find("right_part")->SetActive(Profile().IsFlagYes(Flag::kStaminaTutor));
}

void TopBar::HangFromTopEdge() {
    const float scale = Globals.gNoneWideScaleCoeff;
    node()->SetScale(scale);
    // Puts the top edge of the scaled bar on the screen's, with 0 at the middle: a screen 1000
    // high and a bar of 100 at 0.8 give (1000 - 80) / 2 = 460, and 460 + 40 = 500.
    node()->SetPosition({0, (Screen::Size().y - node()->Size().y * scale) / 2});
}

void TopBar::ChangeHeartsCountLabel(bool needTween) {
    ShowCount(m_heartsCountLabel, m_heartsTween, Profile().m_hearts, needTween, kHeartsCountTime);
    // The timer's text depends on whether the hearts are full, so it has to follow each change of
    // their count.
    UpdateTimerLabel();
}

void TopBar::UpdateTimerLabel() {
    // Unlimited hearts go before the count: the number is hidden and the time left is shown, even
    // when the hearts are full.
    const bool unlimited = Globals.gUnlimitedHeartsTime > 0;
    m_heartsCountLabel->node()->SetActive(!unlimited);
    if (unlimited) {
        m_heartsTimerLabel->SetText(CommonFunctions::GetUnlimitedHeartsTimeStr(Globals.gUnlimitedHeartsTime));
    } else if (Profile().m_hearts < Globals.gMaxHeartsCount) {
        m_heartsTimerLabel->SetText(CommonFunctions::GetTimeStr(Globals.gCurrentTimeToRegenerateHeart));
    } else {
        m_heartsTimerLabel->SetText("MAX");
    }
}

void TopBar::UpdateCoinsCountLabel(bool needTween) {
    ShowCount(m_coinsCountLabel, m_coinsTween, Profile().m_coins, needTween, kCoinsCountTime);
}

void TopBar::UpdateStaminaVisual(float delta, bool ignorMaxCount, bool needTween) {
    // None leaves the bar, and any count-up still running, as they are.
    const std::optional<float> target = StaminaAfter(m_visualStaminaCount, delta, ignorMaxCount);
    if (!target) {
        return;
    }
    m_staminaTween.Cancel();
    if (needTween) {
        // `m_visualStaminaCount` holds the goal of the last change, not the figure on screen. A
        // count-up cut short therefore jumps to its goal and the new one goes on from there.
        m_staminaTween = Tween::Value(this, m_visualStaminaCount, *target, kStaminaCountTime,
                                      [this](float stamina) { ShowStamina(stamina); });
    } else {
        m_manaCountLabel->SetText(StaminaText(*target));
        ChangeManaProgres(*target);
    }
    // Stored at once rather than when the count-up ends, so that deltas in quick succession add up
    // in full.
    m_visualStaminaCount = *target;
}

void TopBar::ShowStamina(float stamina) {
    m_manaCountLabel->SetText(StaminaText(stamina));
    // Set without a tween of its own, since the count-up calls this with each step between.
    m_userManaProgress->SetProgress(StaminaShare(stamina));
}

void TopBar::ChangeManaProgres(float countStamina) {
    m_userManaProgress->SetProgress(StaminaShare(countStamina), {.needTween = true});
}

void TopBar::UpdateStarsCountProgress(bool needTween) {
    m_starsCountLabel->SetText(Profile().GetCurrentStarsCountStr());
    m_userStarsProgress->SetProgress(Profile().GetCurrentStarsProgress(), {.needTween = needTween});
}

void TopBar::UpdateUserLevelUpLabel() {
    m_userLevelUpLabel->SetText(ToString(Profile().GetLevelUp()));
}
