/*
 * Keeps the series of banked cards and turns it into granted stars, bar fills and icon animations.
 * Bank raises the series, grants what the thresholds allow and then plays the icons that are due,
 * while the bar moves only through the separate Show calls, TakeBack and ChangeProgressPanelStar.
 * What is earned and what has been shown are kept apart, so an icon is sent once until Reset.
 * InitStarObject must run when the table is built and before anything is banked, because the
 * thresholds come from the card count at that moment.
 */
#include "table/scoring/stars.h"

#include "core/core.h"
#include "core/widgets/progress_bar.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"

#include <algorithm>

namespace {

/// Half the bar is one star.
constexpr float kBarPerStar = 0.5f;
constexpr float kIconStagger = 1.5f;

}  // namespace

void Stars::Load(const Properties& properties) {
    properties.Read("star-panel", m_starPanel);
    properties.Read("stars", m_starObjects);
    properties.Read("star1-label", m_labelStar1);
    properties.Read("star2-label", m_labelStar2);
    properties.Read("pending-bar", m_currentScoreProgress);
    properties.Read("banked-bar", m_scoreProgress);
}

// Clears the counts only. The bars, labels and icons keep their look until InitStarObject sets
// them back.
void Stars::Reset() {
    m_cardsCountInSeries = 0;
    m_countScoresFromCollectedCards = 0;
    m_finalProgress = 0;
    m_collected = {};
    m_iconSent = {};
    m_countStarsFlyingToProgresPanel = 0;
}

void Stars::InitStarObject() {
    m_starPanel->SetActive(!m_board.level().m_isBossFight);
    m_thresholds = StarThresholds::Of(CommonFunctions::GetStarSeriesProcent(1),
                                      CommonFunctions::GetStarSeriesProcent(2), m_board.cards().Count());
    m_labelStar1->SetText(ToString(m_thresholds.m_star1CardsCount));
    m_labelStar2->SetText(ToString(m_thresholds.m_star2CardsCount));
    for (const Ref<Node> icon : m_starObjects) {
        icon->Get<Animator>()->SetTrigger("hided");
    }
    for (const Ref<ProgressBar> bar : {m_currentScoreProgress, m_scoreProgress}) {
        bar->SetType(ProgressBarType::VERTICAL);
        bar->SetProgress(0);
    }
    m_starPanel->SetScale(Globals.gNoneWideScaleCoeff);
    // Measured from the screen's centre. A panel 200 wide at scale 0.8 on a screen 1000 wide gets
    // x = (160 - 1000) / 2 = -420, and its left edge lies at -500.
    m_starPanel->SetLocalX((m_starPanel->Size().x * Globals.gNoneWideScaleCoeff - Screen::Size().x) / 2);
}

// Earning

int Stars::EarnedCount() const {
    return static_cast<int>(std::ranges::count(m_collected, true));
}

// The series must grow before the check, and the check must come before the icons, since only
// granted stars can be sent.
void Stars::Bank(int cards) {
    m_cardsCountInSeries += cards;
    CheckStarColec();
    CheckNeedCreateFlyingStar(false);
}

void Stars::CheckStarColec() {
    Grant(m_thresholds.InStars(m_cardsCountInSeries));
}

// Lowers the series and the banked fill, but leaves the granted stars alone. Zero or less does
// nothing.
void Stars::TakeBack(int cards) {
    if (cards > 0) {
        m_cardsCountInSeries -= cards;
        ShowBanked();
    }
}

void Stars::Grant(float starValue) {
    m_collected[0] = m_collected[0] || starValue >= 1;
    m_collected[1] = m_collected[1] || starValue >= 2;
}

float Stars::CalcStarsCount(int countCard, bool needCalcCollectedCardFromDeck) {
    if (needCalcCollectedCardFromDeck) {
        // The flag makes this call change state: three calls with 1 count 1, 2 and 3 deck cards.
        // Without it, `countCard` is taken as the whole number and the running total stays as it
        // was.
        m_countScoresFromCollectedCards += countCard;
        countCard = m_countScoresFromCollectedCards;
    }
    return StarValue(m_thresholds, m_cardsCountInSeries, countCard, m_board.cards().Count());
}

// The bar

float Stars::GetProgresStar(int countStars) const {
    // With thresholds 10 and 15, 10 cards fill 0.5 of the bar and 15 fill it to 1. A longer series
    // gives more than 1.
    return m_thresholds.InStars(m_cardsCountInSeries + countStars) * kBarPerStar;
}

void Stars::ShowPending(int comboCount, bool needTween) {
    m_currentScoreProgress->SetProgress(GetProgresStar(comboCount), {.needTween = needTween});
}

/// The last combo may arrive after the level's end has begun to add its bonuses, and must not pull the bar back down.
void Stars::ShowBanked() {
    m_scoreProgress->SetProgress(std::max(GetProgresStar(0), m_finalProgress), {.needTween = true});
}

// Grants nothing itself: a star's icon is sent from here only if Grant has recorded the star
// before.
void Stars::ChangeProgressPanelStar(float scoresCount) {
    m_finalProgress = scoresCount * kBarPerStar;
    ShowBanked();
    CheckNeedCreateFlyingStar(false);
}

Vec2 Stars::TopOfBankedFill() const {
    const Ref<Node> bar = m_scoreProgress->node();
    // The bar's own origin is its centre, so half its height is taken off to start from the
    // bottom. A bar 300 high with a fill of 120 gives y = -30.
    return bar->ToWorld({0, m_scoreProgress->GetProgressImageCurrentHeight() - bar->Size().y / 2});
}

// The icons

std::vector<Ref<Node>> Stars::TakeDueIcons(bool stateFinal) {
    // The third star goes by the table being empty at this moment, and only in the final state.
    // Taking an icon also marks it as sent, so the result must be used.
    const std::array<bool, 3> earned = {m_collected[0], m_collected[1], stateFinal && m_board.cards().IsEmpty()};
    std::vector<Ref<Node>> icons;
    for (std::size_t i = 0; i < earned.size(); ++i) {
        if (earned[i] && !m_iconSent[i]) {
            m_iconSent[i] = true;
            icons.push_back(m_starObjects.at(i));
        }
    }
    return icons;
}

void Stars::CheckNeedCreateFlyingStar(bool stateFinal) {
    const std::vector<Ref<Node>> icons = TakeDueIcons(stateFinal);
    m_countStarsFlyingToProgresPanel += static_cast<int>(icons.size());
    // The counter includes icons still waiting or playing. A lone icon starts at once; two taken
    // together start at 0 and 1.5; one taken while another is still counted has place 2 and waits
    // 3.
    const bool mustQueue = m_countStarsFlyingToProgresPanel > 1;
    for (int i = 0; i < std::ssize(icons); ++i) {
        const int place = icons.size() == 1 ? m_countStarsFlyingToProgresPanel : i;
        ShowIcon(icons[i], mustQueue ? kIconStagger * static_cast<float>(place) : 0);
    }
}

void Stars::ShowIcon(Ref<Node> icon, float delay) {
    m_board.Later(delay, [this, animator = icon->Get<Animator>()] {
        animator->SetTrigger("show");
        // The place in the queue is given up only when the animation has run its length, not when
        // it starts.
        m_board.Later(CommonFunctions::GetAnimLength(animator, "show"), [this] { --m_countStarsFlyingToProgresPanel; });
    });
}
