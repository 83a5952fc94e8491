#pragma once

#include "engine/prelude.h"

struct CardInfo;
class GameBoard;

/// The run of plays since the last draw, with its counter and the button that ends it.
///
/// A draw banks a run of five or more into the star bar, or throws it at the golem, and drops a shorter one.
class Combo {
public:
    explicit Combo(GameBoard& board) : m_board(board) {}
    void Load(const Properties& properties);
    void Reset();

    int Count() const { return m_comboCountVisual; }
    bool IsLongEnough() const;
    /// Ending the run now would bank it.
    bool WouldBank() const;
    /// A banked run is on its way to the star bar or the golem; draws wait for it.
    bool IsBanking() const { return m_endComboAction; }
    void EndBanking() { m_endComboAction = false; }

    /// Counts one more play.
    void CalcScoresCount();
    /// Banks or drops the run.
    void ApplyComboScores();
    /// Goes back to the run before an undone step.
    void Restore(const CardInfo& step);

    /// Lays the end-combo button on the top deck card. It only marks the spot: the press goes to the deck.
    void ShowComboBtn();
    void UpdateEndComboBtnVisible(bool isVisible);

    Ref<Text> ComboCountLabel() const { return m_comboCountLabel; }
    Ref<Node> EndComboObj() const { return m_endComboObj; }

private:
    void SetCount(int count);
    void SetStateComboLabel();
    void OnComboReached();
    void ShowPendingScore();
    void Bank();
    void Drop();
    void StartComboParticle();
    void StartFlyComboParticles();

    GameBoard& m_board;
    Ref<Node> m_comboLabels;
    Ref<Text> m_comboCountLabel;
    Ref<Node> m_endComboObj;
    int m_comboCountVisual = 0;
    bool m_endComboAction = false;
};
