#pragma once

#include "engine/prelude.h"
#include "table/scoring/star_value.h"

#include <array>
#include <vector>

class GameBoard;
class ProgressBar;

/// The level's three stars and the panel that shows them.
///
/// Banked combos add up to the series, which earns the first two; the third is for a cleared table. The bar has two
/// fills: the series, and behind it the series with the running combo. A star once earned is never taken back.
class Stars {
public:
    explicit Stars(GameBoard& board) : m_board(board) {}
    void Load(const Properties& properties);
    void Reset();
    /// Sets the thresholds by the table as it was built, and puts the empty panel at the screen's left edge.
    void InitStarObject();

    StarThresholds Thresholds() const { return m_thresholds; }
    int Series() const { return m_cardsCountInSeries; }
    int EarnedCount() const;

    /// Adds a combo to the series, and grants what it has reached.
    void Bank(int cards);
    void TakeBack(int cards);
    /// Grants the first two stars as far as a star value reaches.
    void Grant(float starValue);
    void GrantThirdStar() { m_collected[2] = true; }

    /// The bar's fill for the series and `countStars` cards more.
    float GetProgresStar(int countStars) const;
    void ShowPending(int comboCount, bool needTween);
    void ShowBanked();
    /// The top of the banked fill, in the world.
    Vec2 TopOfBankedFill() const;

    /// The star value with `countCard` deck cards; with the flag, they add to those counted before.
    float CalcStarsCount(int countCard, bool needCalcCollectedCardFromDeck);
    /// At the level's end: raises the banked fill to a star value.
    void ChangeProgressPanelStar(float scoresCount);
    /// Plays the icons of newly earned stars, one after another. `stateFinal` lets the third join them.
    void CheckNeedCreateFlyingStar(bool stateFinal);

    /// From 0, the lowest.
    Ref<Node> StarObject(int index) const { return m_starObjects.at(index); }

private:
    void CheckStarColec();
    std::vector<Ref<Node>> TakeDueIcons(bool stateFinal);
    void ShowIcon(Ref<Node> icon, float delay);

    GameBoard& m_board;
    Ref<Node> m_starPanel;
    std::vector<Ref<Node>> m_starObjects;
    Ref<Text> m_labelStar1;
    Ref<Text> m_labelStar2;
    Ref<ProgressBar> m_currentScoreProgress;  // the series and the running combo
    Ref<ProgressBar> m_scoreProgress;         // the series

    StarThresholds m_thresholds;
    int m_cardsCountInSeries = 0;
    int m_countScoresFromCollectedCards = 0;
    float m_finalProgress = 0;  // how far the level's end has raised the bar
    std::array<bool, 3> m_collected{};
    std::array<bool, 3> m_iconSent{};
    int m_countStarsFlyingToProgresPanel = 0;
};
