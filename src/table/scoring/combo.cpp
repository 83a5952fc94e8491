/*
 * Counts a run of plays and settles it when it ends. Each play goes through `CalcScoresCount`,
 * which also shows the score still to be won; ending the run goes through `ApplyComboScores`,
 * which pays it out or drops it. The count changes only in `SetCount`, so the label and its fade
 * keep in step with it. `m_endComboAction` marks a payout under way, and until it is cleared a
 * further call to settle does nothing.
 */
#include "table/scoring/combo.h"

#include "core/common/fades.h"
#include "core/core.h"
#include "table/boss/boss.h"
#include "table/cards/card.h"
#include "table/cards/card_info.h"
#include "table/game_board.h"
#include "table/play/deck_row.h"
#include "table/scoring/stars.h"
#include "table/tutorials/first_level.h"
#include "table/tutorials/tutorial_checks.h"

namespace {

constexpr float kShortRunAlpha = 0.4f;
constexpr float kButtonFadeTime = 0.3f;
constexpr float kCaptionTime = 1.8f;

}  // namespace

void Combo::Load(const Properties& properties) {
    properties.Read("combo-labels", m_comboLabels);
    properties.Read("combo-count", m_comboCountLabel);
    properties.Read("end-combo", m_endComboObj);
}

void Combo::Reset() {
    // A flag left over from an attempt that stopped during a payout would keep `ApplyComboScores`
    // from settling the next run.
    m_endComboAction = false;
    SetCount(0);
}

bool Combo::IsLongEnough() const {
    return m_comboCountVisual >= Globals.gMinComboCount;
}

bool Combo::WouldBank() const {
    // Either is enough: an active button banks the run whatever the count.
    return IsLongEnough() || m_endComboObj->IsActive();
}

void Combo::SetCount(int count) {
    m_comboCountVisual = count;
    m_comboCountLabel->SetText(ToString(count));
    SetStateComboLabel();
}

void Combo::SetStateComboLabel() {
    // Plays can follow each other faster than the 0.4 s fade, and an earlier fade would then pull
    // the alpha against the new one.
    Tween::CancelAllOf(m_comboLabels);
    Tween::Alpha(m_comboLabels, IsLongEnough() ? 1 : kShortRunAlpha, 0.4f);
}

// A growing run

void Combo::CalcScoresCount() {
    SetCount(m_comboCountVisual + 1);
    m_comboCountLabel->node()->Get<Animator>()->SetTrigger("bump");
    // Equality makes this fire once as the run grows: with a minimum of 5, at the fifth play and
    // not at the sixth. After an undo from 5 to 4 the next play fires it again.
    if (m_comboCountVisual == Globals.gMinComboCount) {
        OnComboReached();
    }
    ShowPendingScore();
}

void Combo::OnComboReached() {
    m_board.firstLevel().CheckNeedComboTutorial();
    StartComboParticle();
    ShowComboBtn();
}

void Combo::ShowPendingScore() {
    if (m_board.level().m_isBossFight) {
        m_board.boss().ShowPendingDamage(m_comboCountVisual);
    } else {
        m_board.stars().ShowPending(m_comboCountVisual, true);
    }
}

void Combo::StartComboParticle() {
    PlaySound("start_combo");
    const Ref<Node> caption = m_board.Spawn("game/combo", m_board.m_blackBarsLayer);
    caption->SetScale(Globals.gNoneWideScaleCoeff);
    DestroyLater(caption, kCaptionTime);
}

// The end of a run

void Combo::ApplyComboScores() {
    if (m_endComboAction) {
        return;
    }
    if (WouldBank()) {
        Bank();
    } else {
        Drop();
    }
}

void Combo::Bank() {
    CheckNeedCombinationTutor(m_board);
    // Kept before `SetCount(0)`, because the payout below needs the length of the run.
    const int cards = m_comboCountVisual;
    m_endComboAction = true;
    UpdateEndComboBtnVisible(false);
    SetCount(0);
    PlaySound("end_combo");
    if (m_board.level().m_isBossFight) {
        m_board.boss().CreatFireBall(cards);
    } else {
        // The comet's target is read in here, before `Bank` is called.
        StartFlyComboParticles();
        m_board.stars().Bank(cards);
    }
}

void Combo::Drop() {
    SetCount(0);
    // With the count at 0, this replaces the score shown for the dropped run.
    ShowPendingScore();
}

void Combo::StartFlyComboParticles() {
    const Ref<Node> comet = m_board.Spawn("particles/combo_to_star", m_board.m_dialogLayer);
    const Vec2 start = m_comboCountLabel->node()->Position();
    comet->SetPosition(start);
    // In an ordinary level the end of this flight clears the banking flag, so draws are not
    // settled during its one second. The comet stays 5 s longer after its particle systems are
    // stopped.
    Tween::Move(comet, CommonFunctions::CalcBezierPath(start, m_board.stars().TopOfBankedFill(), -300, 1), 1)
        .Ease(Ease::InCubic)
        .OnComplete([this, comet] {
            CommonFunctions::StopAllParticleSystems(comet, 0, false);
            DestroyLater(comet, 5);
            m_board.stars().ShowBanked();
            EndBanking();
        });
}

void Combo::Restore(const CardInfo& step) {
    // Comes first, because the lines below read the count. Undoing a draw that banked a run of 6
    // sets it to 6 and takes back 6; undoing a play takes back 0.
    SetCount(step.m_comboCountVisual);
    if (m_board.level().m_isBossFight) {
        m_board.boss().Restore(step.m_curentHealsGolem);
        ShowPendingScore();
    } else {
        m_board.stars().TakeBack(step.m_bankedCombo ? m_comboCountVisual : 0);
        m_board.stars().ShowPending(m_comboCountVisual, false);
    }
    if (IsLongEnough()) {
        ShowComboBtn();
    } else {
        UpdateEndComboBtnVisible(false);
    }
}

// The button

void Combo::ShowComboBtn() {
    // With no card in the row there is no place for the button, and it is left as it was.
    if (const Ref<Card> top = m_board.deckRow().TopCard()) {
        m_endComboObj->SetPosition(top->node()->Position());
        UpdateEndComboBtnVisible(true);
    }
}

void Combo::UpdateEndComboBtnVisible(bool isVisible) {
    if (isVisible) {
        FadeIn(m_endComboObj, kButtonFadeTime);
    } else {
        FadeOut(m_endComboObj, kButtonFadeTime);
    }
}
