/*
 * Keeps the golem's health, its two bars and the timed steps of the fight. InitForFight must come
 * first, as it sets the kind and the full health that the rest relies on, and ShowGolem must come
 * before any hit, as it creates the figure whose animator the hits use. CreatFireBall takes the
 * health off at once and leaves the rest to MakeDamageToGolem, which moves the bar when the ball
 * lands and lets CheckNeedDestroyGolem choose between a damage clip and the win.
 */
#include "table/boss/boss.h"

#include "core/common/fades.h"
#include "core/core.h"
#include "core/widgets/progress_bar.h"
#include "map/golem/golem_info.h"
#include "map/golem/win_competitions_dialog.h"
#include "story/tutorial_dialog.h"
#include "table/game_board.h"
#include "table/level_opening.h"
#include "table/play/deck.h"
#include "table/play/deck_top_ups.h"
#include "table/scoring/combo.h"
#include "table/scoring/level_end.h"
#include "table/tutorials/tutorial_checks.h"

#include <algorithm>

using CommonFunctions::GetAnimLength;

namespace {

constexpr int kDamagePerCard = 20;
/// The figure's root lies below the screen; its template lifts it from there into its lair.
constexpr float kFigureY = -600;
constexpr float kFadeSeconds = 0.4f;
/// How far a fire ball's flight bends away from the straight line.
constexpr float kFireBallBend = 260;
/// The sparks of a fire ball outlast its hit by this much.
constexpr float kEmberSeconds = 1;

}  // namespace

// Setting up

void Boss::Load(const Properties& properties) {
    properties.Read("health-panel", m_healsPanel);
    properties.Read("health-face", m_face);
    properties.Read("health-bar", m_scoreHeals);
    properties.Read("pending-health-bar", m_curentScoreHeals);
}

void Boss::InitForFight(const GolemInfo& competition) {
    m_kind = FindBossKind(competition.m_boss);
    m_background = competition.m_background;
    m_fullHealth = competition.m_golemHealth;

    // The panel takes the star panel's place.
    const float scale = Globals.gNoneWideScaleCoeff;
    m_healsPanel->SetScale(scale);
    // Places the panel flush with the left edge, for positions measured from the middle: a scaled
    // width of 200 on a screen of 1000 gives -400, and half the panel reaches from there to -500.
    m_healsPanel->SetLocalX((m_healsPanel->Size().x * scale - Screen::Size().x) / 2);
    m_face->SetSprite(Sprite::Load(Format("golems/icons/{0}", m_kind->name)));
    // Must follow the line that sets m_fullHealth, which it copies into the current health.
    Reset();
}

void Boss::Reset() {
    m_curentHealsGolem = m_fullHealth;
    m_isPlayedGolemShow = false;
    // Hides the panel again and fills both bars at once, without a tween; ShowGolem brings the
    // panel back.
    InitHealsPanel();
}

std::string Boss::LayoutPath() const {
    return Format("data/game_board/turns_golem/hand_{0}_cards", m_kind->name);
}

// The health panel

void Boss::InitHealsPanel() {
    m_healsPanel->SetActive(false);
    for (const Ref<ProgressBar> bar : {m_scoreHeals, m_curentScoreHeals}) {
        bar->SetType(ProgressBarType::VERTICAL);
        bar->SetProgress(1);
    }
}

void Boss::ShowHealsPanel(float delay) {
    // Made transparent before it is activated, so that it doesn't flash up before the delay is
    // over.
    m_healsPanel->SetAlpha(0);
    m_healsPanel->SetActive(true);
    Tween::Alpha(m_healsPanel, 1, kFadeSeconds).Delay(delay).While(m_board.attempt());
}

void Boss::ShowShare(Ref<ProgressBar> bar, int health) const {
    // The last hit may take more than is left, so -20 of 200 shows as an empty bar. The casts keep
    // the division from rounding down to 0, and the full health must be above 0.
    bar->SetProgress(static_cast<float>(std::max(health, 0)) / static_cast<float>(m_fullHealth), {.needTween = true});
}

void Boss::ShowPendingDamage(int comboCount) {
    // Worked out afresh from the whole run, not added up: with 100 health of 200, a run of 3
    // leaves 40 and the bar goes to 0.2. A run of 0 brings it back to the health.
    ShowShare(m_curentScoreHeals, m_curentHealsGolem - kDamagePerCard * comboCount);
}

void Boss::Restore(int health) {
    m_curentHealsGolem = health;
    ShowShare(m_scoreHeals, health);
}

// The fight

void Boss::ShowGolem() {
    m_isPlayedGolemShow = true;
    const Ref<Node> figure = m_board.Spawn(m_kind->figure, m_board.m_hudLayer);
    figure->SetLocalY(kFigureY);
    m_animGolem = figure->Get<Animator>();
    m_animGolem->SetTrigger("show");

    const float seconds = GetAnimLength(m_animGolem, "show");
    // With a clip of 2 seconds, the panel starts to fade in and the tutorial is due after 1
    // second, and the cards fly after 2.
    ShowHealsPanel(seconds / 2);
    CheckNeedShowTutorGolem(m_board, seconds / 2);
    m_board.Later(seconds, [this] { m_board.opening().StartFlyCards(); });
}

void Boss::CreatFireBall(int comboCount) {
    // Stays set until MakeDamageToGolem clears it, so a throw must be followed by its landing.
    m_board.locks().m_flyingFireBall = true;
    // The bar for the health keeps its old value until the ball lands.
    m_curentHealsGolem -= kDamagePerCard * comboCount;
    PlaySoundDamageGolem();

    const Ref<Node> ball = m_board.Spawn("effects/fire_ball", m_board.m_overCardsLayer);
    const Ref<Animator> animator = ball->Get<Animator>();
    const float seconds = GetAnimLength(animator, "unlock");
    const Vec2 start = m_board.combo().ComboCountLabel()->node()->Position();
    // Taken once, at the throw, so the ball does not follow the golem if its clip moves the chest.
    const Vec2 chest = m_animGolem->node()->Search("chest_target")->Position();
    ball->SetPosition(start);
    animator->SetTrigger("unlock");
    Tween::Move(ball, CommonFunctions::CalcBezierPath(start, chest, kFireBallBend, 1), seconds).Ease(Ease::InSine);
    DestroyLater(ball, seconds + kEmberSeconds);
    m_board.Later(seconds, [this] { MakeDamageToGolem(); });
}

void Boss::PlaySoundDamageGolem() const {
    PlaySound(m_kind->damageSound);
}

void Boss::MakeDamageToGolem() {
    m_board.locks().m_flyingFireBall = false;
    // Ends the banking before the check below, which may ask the combo whether a run would bank.
    m_board.combo().EndBanking();
    ShowShare(m_scoreHeals, m_curentHealsGolem);
    CheckNeedDestroyGolem();
}

void Boss::CheckNeedDestroyGolem() {
    // Exactly 0 is a win: 20 health and a run of one card end the fight.
    if (m_curentHealsGolem > 0) {
        m_animGolem->SetTrigger("damage");
        CheckLoseBattleGolem();
        return;
    }
    // The state changes before the hide clip starts, while the reward and the dialog wait until it
    // is over.
    m_board.ChangeGameState(GameState::WIN_GOLEM);
    m_board.levelEnd().HideCardsAndLocker();
    m_board.topUps().HideButtons(kFadeSeconds);
    m_animGolem->SetTrigger("hide");
    m_board.Later(GetAnimLength(m_animGolem, "hide"), [this] { WinGolem(); });
}

void Boss::WinGolem() {
    Profile().IncHeartsCount(1, true);
    m_board.StartDialog<WinCompetitionsDialog>("WinCompetitionsDialog")->Init();
}

void Boss::CheckLoseBattleGolem() const {
    if (m_board.deck().IsEmpty() && !m_board.combo().WouldBank()) {
        // The dialog turns its dimming off in Awake, so it is turned on here, once the dialog
        // exists.
        StartTutorial("defeat_golem")->m_needDarkAlpha = true;
    }
}
