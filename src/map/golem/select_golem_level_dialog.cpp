/*
 * Shows the running competition and carries new stars from the level icons to the lock. Each
 * landing lowers the count of stars in flight and recounts what is missing; when nothing is, the
 * fight is marked open and saved, and the lock, the chains and the portrait follow in turn. The
 * saved mark, not the animation, decides what the next opening shows. The dialog works directly on
 * the record held by the golem object, so most of its steps need a competition to exist.
 */
#include "map/golem/select_golem_level_dialog.h"

#include "core/core.h"
#include "economy/adverts/advertising_controler.h"
#include "map/golem/golem.h"
#include "map/golem/golem_loc_icon.h"
#include "map/levels/hand_icon.h"
#include "map/levels/star_flights.h"
#include "map/map_board.h"
#include "story/tutorial_dialog.h"

#include <utility>

REGISTER_COMPONENT(SelectGolemLevelDialog);

using namespace CommonFunctions;

namespace {

constexpr int kHeaderTextId = 628;
constexpr int kRewardTextId = 34;
constexpr int kCoinsTextId = 2259;
constexpr int kTimeOutTextId = 3043;
constexpr int kFightOpenTextId = 92;
constexpr int kCloseTextId = 45;

constexpr float kUnlockHoldSeconds = 5;
constexpr float kChainFadeSeconds = 0.3f;

/// Stars in flight count as earned.
bool IsFightEarned(const GolemInfo& info) {
    // Both conditions count. With four levels and 6 stars needed, three levels of 2 stars each
    // reach the sum, but the fourth still needs a star.
    return CheckAllGolemHandComplite() && AllCountColecStarsGolem() >= info.m_unlockStarsCount;
}

/// Opens the fight once it is earned and every star has landed, and tells whether it is open.
bool AllHandCompliteStars() {
    Golem& golem = *App().m_golem;
    GolemInfo& info = *golem.Info();
    // Once set, the mark is never taken back here, and later calls skip the whole test.
    if (!info.m_battleAvailable && golem.m_lastPlayedLevelGolemNewStar <= 0 && IsFightEarned(info)) {
        info.m_battleAvailable = true;
        Profile().Save(true);
    }
    return info.m_battleAvailable;
}

}  // namespace

void SelectGolemLevelDialog::Open(BaseBoard& board, DialogOptions options) {
    if (App().m_golem->HasRecord()) {
        board.StartDialog<SelectGolemLevelDialog>("SelectGolemLevelDialog", options)->Init();
    }
}

void SelectGolemLevelDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("boss-frame", m_frame);
    properties.Read("close", m_closeButton);
    properties.Read("stars-needed", m_needUnlockStars);
    properties.Read("reward", m_heals);
    properties.Read("chains", m_chains);
    properties.Read("boss-place", m_locDummyIcon);
    properties.Read("lock", m_lock);
}

void SelectGolemLevelDialog::Awake() {
    m_dialogType = DialogTypes::GOLEM_DIALOG;
    m_needCloseByClickOut = false;
}

/// Stars that were still in the air go with the dialog, and count as landed.
void SelectGolemLevelDialog::OnDestroy() {
    App().m_golem->m_lastPlayedLevelGolemNewStar = 0;
}

// Setting up

void SelectGolemLevelDialog::Init() {
    InitHeaderText(kHeaderTextId, false);
    UpdateDialog();
    InitHandIcons();
    InitBossPicture();
    // Needs the portrait from the step before: if the fight is already open, it unlocks the
    // portrait at once.
    InitLock();
    InitButtons();
    MapBoard::Current()->adverts().OfferBeside(this);
}

void SelectGolemLevelDialog::UpdateDialog() {
    Golem& golem = *App().m_golem;
    // Callers may refresh the dialog when the competition has already been cleared.
    if (!golem.HasRecord()) {
        return;
    }
    m_heals->SetText(golem.IsTimeOut() ? GameText(kTimeOutTextId)
                                       : Format("{0} {1} {2}", GameText(kRewardTextId), golem.Info()->m_awardCoins,
                                                GameText(kCoinsTextId)));
}

void SelectGolemLevelDialog::InitHandIcons() {
    const std::vector<GolemLevelInfo>& levels = App().m_golem->Info()->m_randomTurnAndHand;
    const int count = static_cast<int>(levels.size());
    for (int index = 0; index < count; ++index) {
        HandIcon::Create(this, index, count)->Init(levels[index].m_turn, levels[index].m_hand, true, index + 1);
    }
    Globals.gLastPlayedLevelInfo.reset();  // new stars are shown only once
}

void SelectGolemLevelDialog::InitBossPicture() {
    m_iconGolem = Instantiate<GolemLocIcon>("locIconsGolem/" + App().m_golem->Info()->m_boss, m_locDummyIcon);
    m_iconGolem->node()->SetScale(Globals.gBackCoeffFromClassic);
    m_iconGolem->Init(this, m_frame);
}

void SelectGolemLevelDialog::InitLock() {
    // This call may itself open the fight, for instance when the earlier dialog was closed with
    // the last stars in flight. The lock and chains are then hidden without an animation.
    m_golemLock = !AllHandCompliteStars();
    m_lock->node()->SetActive(m_golemLock);
    for (const Ref<Node> chain : m_chains) {
        chain->SetActive(m_golemLock);
    }
    if (!m_golemLock) {
        ActivateBossPicture();
        return;
    }
    // Earned but still locked can only mean that stars are yet to land.
    if (IsFightEarned(*App().m_golem->Info())) {
        SetSkipTimeByDialog(Type(), kUnlockHoldSeconds, true);
    }
    SetCountStarsUnlock();
}

void SelectGolemLevelDialog::InitButtons() {
    SetButtonTextLabel(m_closeButton, kCloseTextId);
    WireButton(m_closeButton, [this] {
        if (CurrentBoard()->m_sceneLoading) {
            return;
        }
        PlaySound(kButtonClickSound);
        // While this time runs the tap makes its sound but closes nothing.
        if (m_needSckipTime <= 0) {
            CloseDialog();
        }
    });
}

void SelectGolemLevelDialog::CloseDialog() {
    MapBoard::Current()->adverts().ClearAvertisingPanel();
    // Also true without a competition, in which case ClearGolemInfo returns at once.
    if (App().m_golem->IsTimeOut()) {
        App().m_golem->ClearGolemInfo();
    }
    HideDialog({.needAlpha = true});
}

// The lock

void SelectGolemLevelDialog::StartFlyStarGolem(Ref<Node> star) {
    if (!m_golemLock) {
        // An open lock needs no more stars, and the count in flight is left as it is.
        return;
    }
    MapBoard::Current()->starFlights().StartFlyStarInDialog(star, node(), m_lock->node()->Find("root/lock"), [this] {
        // A dialog that is being removed ignores the landing; OnDestroy sets the count to 0
        // anyway.
        if (!m_needRemove) {
            // Has to precede the recount, which would otherwise still take this star for one in
            // the air.
            --App().m_golem->m_lastPlayedLevelGolemNewStar;
            m_lock->SetTrigger("hit");
            SetCountStarsUnlock();
        }
    });
}

void SelectGolemLevelDialog::SetCountStarsUnlock() {
    if (!m_golemLock) {
        return;
    }
    Golem& golem = *App().m_golem;
    // Stars in flight are already among the earned ones, so they are added back. With 10 needed
    // and 8 earned, 2 of them flying, the lock shows 4, then 3 and 2 as they land.
    const int left = golem.Info()->m_unlockStarsCount + golem.m_lastPlayedLevelGolemNewStar - AllCountColecStarsGolem();
    // At 0 or below the number disappears, though the lock stays shut while some level has no
    // star.
    m_needUnlockStars->node()->SetActive(left > 0);
    m_needUnlockStars->SetText(ToString(left));
    if (AllHandCompliteStars()) {
        OpenLock();
    }
}

void SelectGolemLevelDialog::ChangeLabelContStarsUnlock() {
    // Works on the shown text alone: "4" becomes "3", and text that isn't a number becomes "0".
    m_needUnlockStars->SetText(ToString(engine::ParseInt(m_needUnlockStars->GetText()).value_or(1) - 1));
}

void SelectGolemLevelDialog::OpenLock() {
    // Cleared before the animation, so that another landing star can't open the lock a second
    // time.
    m_golemLock = false;
    m_lock->SetTrigger("unlock");
    After(GetAnimLength(m_lock, "unlock"), [this] {
        PlaySound("chains_break");
        RemoveNextChain();
    });
}

void SelectGolemLevelDialog::RemoveNextChain() {
    if (m_chains.empty()) {
        ActivateBossPicture();
        return;
    }
    // Takes the chains one by one from the back, each starting when the one before has faded:
    // three take about 0.9 seconds. With none left the portrait is freed.
    Tween::Alpha(m_chains.back(), 0, kChainFadeSeconds).OnComplete([this] { RemoveNextChain(); });
    m_chains.pop_back();
}

void SelectGolemLevelDialog::ActivateBossPicture() {
    // A player who is already leaving hears the news next time.
    if (m_needRemove || CurrentBoard()->m_sceneLoading) {
        // The tutorial mark stays set, and as the fight is already saved as open, the next opening
        // comes straight here.
        return;
    }
    // Reads and clears the mark in one step, so the message appears once per competition.
    if (std::exchange(App().m_golem->Info()->m_needShowTutorial, false)) {
        StartMessage(kFightOpenTextId);
        Profile().Save(true);
    }
    m_iconGolem->Unlock();
}
