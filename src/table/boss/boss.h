#pragma once

#include "engine/prelude.h"
#include "map/golem/boss_kinds.h"

class GameBoard;
class ProgressBar;
struct GolemInfo;

/// The golem of a boss fight, with its health panel.
///
/// Each card of a run threatens it with 20 damage, and banking the run throws a fire ball that deals all of it. At no
/// health it crumbles, and the competition is won. On any other level the panel stays hidden and the rest is not asked.
class Boss {
public:
    explicit Boss(GameBoard& board) : m_board(board) {}
    void Load(const Properties& properties);
    /// Takes what it needs from the competition, which will end before the scene does.
    void InitForFight(const GolemInfo& competition);
    /// Gives the golem all its health back, and makes its entrance due again.
    void Reset();

    std::string LayoutPath() const;
    const std::string& BackgroundName() const { return m_background; }
    /// A hit counts from the moment its fire ball is thrown.
    int Health() const { return m_curentHealsGolem; }

    /// The golem rises, and then the cards are dealt.
    void ShowGolem();
    bool HasEntered() const { return m_isPlayedGolemShow; }

    /// Shows what banking a run of that many cards would take away.
    void ShowPendingDamage(int comboCount);
    /// Throws a banked run at the golem, and ends the banking when it lands.
    void CreatFireBall(int comboCount);
    /// Goes back to the health before an undone step.
    void Restore(int health);

    /// With no deck left and no run worth throwing, tells the player that the fight is lost.
    void CheckLoseBattleGolem() const;

private:
    void InitHealsPanel();
    void ShowHealsPanel(float delay);
    void ShowShare(Ref<ProgressBar> bar, int health) const;

    void PlaySoundDamageGolem() const;
    void MakeDamageToGolem();
    void CheckNeedDestroyGolem();
    void WinGolem();

    GameBoard& m_board;
    const BossKind* m_kind = nullptr;
    std::string m_background;

    Ref<Animator> m_animGolem;
    Ref<Node> m_healsPanel;
    Ref<Image> m_face;
    Ref<ProgressBar> m_scoreHeals;        // the health
    Ref<ProgressBar> m_curentScoreHeals;  // the health less the running combo's damage

    int m_fullHealth = 0;
    int m_curentHealsGolem = 0;
    bool m_isPlayedGolemShow = false;
};
