/*
 * Shows the adventure's fixed set of rewards and credits them when the player presses the take
 * button. `Open` starts the dialog and calls `Init`, which fills `m_rewards`, frees the platform's
 * places and, after a delay, puts the counts on the icons. `CreateReward` is a separate path for
 * show only: an icon grows, flies to a free place and settles there.
 */
#include "economy/rewards/reward_dialog.h"

#include "core/core.h"
#include "economy/rewards/reward_chest.h"
#include "economy/rewards/reward_roulette_icon.h"
#include "map/adventure/adventure.h"

#include <array>
#include <cstddef>

REGISTER_COMPONENT(RewardDialog);

namespace {

constexpr int kHeaderTextId = 630;
constexpr float kOpenDelay = 1;
constexpr float kGrowSeconds = 0.3f;
constexpr float kMoveSeconds = 1;
/// By `TypeReward`.
constexpr std::array<std::string_view, 4> kRewardTemplates = {"dialogs/rewards/coins", "dialogs/rewards/hearts",
                                                              "dialogs/rewards/bouttle", "dialogs/rewards/jocker"};

std::vector<RewardInfo> GetRewards() {
    using enum TypeReward;
    return {{HEARDS, 5}, {BOUTTLES, 200}, {JOCKERS, 2}, {COINS, 50}};
}

}  // namespace

void RewardDialog::Open(BaseBoard& board) {
    board.StartDialog<RewardDialog>("RewarDialog", {.delay = kOpenDelay})->Init();
}

void RewardDialog::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("take", m_buttonTakeReward);
    properties.Read("icons", m_rewardIcons);
    properties.Read("platform", m_rewardPlatform);
}

void RewardDialog::Awake() {
    m_dialogType = DialogTypes::REWARD_DIALOG;
    m_needCloseByClickOut = false;
}

void RewardDialog::Init() {
    InitHeaderText(kHeaderTextId, true);
    m_rewards = GetRewards();
    m_rewardPlatform->Init();
    CommonFunctions::WireButton(m_buttonTakeReward, [this] { TakeReward(); });
    // Until this runs, the icons still hold the counts that their template gave them.
    After(kOpenDelay, [this] { InitRewardIcon(); });
}

void RewardDialog::InitRewardIcon() {
    for (const RewardInfo reward : m_rewards) {
        // The result is used unchecked, so `m_rewardIcons` must hold an icon for each type that
        // `GetRewards` lists.
        const Ref<RewardRouletteIcon> icon = GetRewardByType(reward.m_type);
        icon->Init(reward.m_count);
        icon->ShowCount(false);
    }
}

Ref<RewardRouletteIcon> RewardDialog::GetRewardByType(TypeReward type) const {
    for (const Ref<RewardRouletteIcon>& icon : m_rewardIcons->GetInTree<RewardRouletteIcon>()) {
        if (icon->Reward().m_type == type) {
            return icon;
        }
    }
    return {};
}

// Credits nothing and leaves `m_rewards` alone, so what is shown here doesn't change what
// `TakeReward` pays.
void RewardDialog::CreateReward(RewardInfo reward) {
    // The type's number is the index of its template: BOUTTLES is 2 and gives
    // "dialogs/rewards/bouttle". A new type needs its entry in the same position.
    const auto icon =
        Instantiate<RewardRouletteIcon>(kRewardTemplates[static_cast<std::size_t>(reward.m_type)], node());
    icon->Init(reward.m_count);
    icon->node()->SetScale(0);
    Tween::Scale(icon->node(), 1, kGrowSeconds).OnComplete([this, icon] { StartMoveReward(icon); });
}

void RewardDialog::StartMoveReward(Ref<RewardRouletteIcon> reward) {
    PositionReward* vacant = m_rewardPlatform->GetVacantPosition();
    if (!myassert(vacant != nullptr, "No place is left for a reward")) {
        return;
    }
    // Taken before the move starts, not when it ends. Otherwise a second reward that sets off
    // within the second of flight would get the same place.
    vacant->m_avalible = false;
    const Ref<Node> place = vacant->m_position;
    // The icon is still a child of the dialog, so the place's position is turned into the dialog's
    // coordinates. Only on arrival does it become a child of the place, and then its count rolls
    // up.
    Tween::MoveLocal(reward->node(), node()->ToLocal(place->Position()), kMoveSeconds).OnComplete([reward, place] {
        reward->node()->SetParent(place);
        reward->ShowCount(true);
    });
}

// Pays first, then closes the adventure's dialog if there is one, clears the adventure's data and
// closes itself.
void RewardDialog::TakeReward() {
    Globals.gLastPlayedLevelInfo.reset();
    ApplyReward();
    if (const Ref<Dialog> adventure = App().dialogs().GetDialog(DialogTypes::ADVENURE_DIALOG)) {
        adventure->HideDialog();
    }
    App().m_adventure->ClearAdventureInfo();
    HideDialog();
}

void RewardDialog::ApplyReward() const {
    PlaySound("reward");
    for (const RewardInfo reward : m_rewards) {
        CreditReward(reward);
    }
}
