/*
 * Shows the award, pays it into the profile, and then flies the coins to the top bar before the
 * map loads. Init has to run before Start: it copies the boss and the coin count into the dialog,
 * and Start ends the competition that holds them. From then on the dialog lives on what it has
 * already built.
 */
#include "map/golem/win_competitions_dialog.h"

#include "core/core.h"
#include "map/golem/golem.h"

REGISTER_COMPONENT(WinCompetitionsDialog);

using namespace CommonFunctions;

namespace {

constexpr int kHeaderTextId = 629;
constexpr int kRewardTextId = 630;
constexpr int kCoinsTextId = 2259;
constexpr int kContinueTextId = 30;

constexpr float kFlightSeconds = 0.7f;
constexpr float kLeaveDelay = 0.3f;

void ShowAwardAndLeave() {
    // Start paid without touching the labels, so both are brought up to date here, after the coins
    // have landed.
    TopBar& bar = CurrentBoard()->topBar();
    bar.ChangeHeartsCountLabel(true);
    bar.UpdateCoinsCountLabel(true);
    LoadMapBoard();
}

}  // namespace

void WinCompetitionsDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("reward-caption", m_labelReward);
    properties.Read("reward-count", m_labelRewardCount);
    properties.Read("poster-place", m_iconWantedGolem);
    properties.Read("reward-place", m_rewardIcon);
    properties.Read("seal", m_doneSeal);
    properties.Read("continue", m_continue);
}

void WinCompetitionsDialog::Awake() {
    m_dialogType = DialogTypes::WIN_DIALOG_GOLEM;
    m_needCloseByClickOut = false;  // the table under it takes no more input
}

void WinCompetitionsDialog::Init() {
    // Throws when there is no competition.
    const GolemInfo& info = App().m_golem->Info().value();
    InitHeaderText(kHeaderTextId, true);
    Instantiate("dialogs/WinCompetitionsDialog/Icons/" + info.m_boss, m_iconWantedGolem);
    SetLabelText(m_labelReward, kRewardTextId, true);
    Instantiate("dialogs/WinCompetitionsDialog/award_icons/award_coins", m_rewardIcon);
    m_labelRewardCount->SetText(Format("{0} {1}", info.m_awardCoins, GameText(kCoinsTextId)));
    SetButtonTextLabel(m_continue, kContinueTextId);
    WireButton(m_continue, [this] { FlyAward(); });
    m_doneSeal->SetTrigger("show");
}

void WinCompetitionsDialog::Start() {
    Golem& golem = *App().m_golem;
    // The test keeps the award from being paid twice, since the record is gone after the first
    // time. `info` refers to that record, so clearing it has to come last.
    if (const std::optional<GolemInfo>& info = golem.Info()) {
        Profile().IncHeartsCount(info->m_awardHearts, false);
        Profile().ChangeCoinsCount(info->m_awardCoins, false);
        golem.ClearGolemInfo();
    }
}

void WinCompetitionsDialog::FlyAward() {
    // A second tap would start another flight and another departure.
    m_continue->SetInteractable(false);
    PlaySound(kButtonClickSound);
    // The coins that Init placed there.
    const Ref<Node> award = m_rewardIcon->LastChild();
    award->SetSorting("BlackBarsLayer", 0);
    Tween::Scale(award, 0.3f, kFlightSeconds);
    Tween::Move(award, CurrentBoard()->topBar().GetPositionCoinsButton(), kFlightSeconds).OnComplete([this, award] {
        award->Destroy();
        PlaySound("coins");
        // With a flight of 0.7 seconds, the map starts to load about a second after the tap.
        After(kLeaveDelay, ShowAwardAndLeave);
    });
}
