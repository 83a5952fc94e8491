/*
 * Counts landed stars against the number the chest needs, and unlocks it once none is missing and
 * all levels are passed. `Init` and each landing star go through the same update, which refreshes
 * the count and tries to unlock only when no star is left in the air. The unlocking is saved in
 * the shared record before the lock starts to fade, and the end of the fade swaps the adventure
 * dialog for the reward dialog.
 */
#include "map/adventure/adventure_chest.h"

#include "core/core.h"
#include "economy/rewards/reward_dialog.h"
#include "map/adventure/adventure.h"
#include "map/adventure/adventure_dialog.h"
#include "story/tutorial_dialog.h"

#include <algorithm>
#include <utility>

REGISTER_COMPONENT(AdventureChest);

namespace {

constexpr int kStarsMissingTextId = 3034;
constexpr int kLevelsLeftTextId = 3035;
constexpr float kHoldOpenSeconds = 2;
constexpr float kLockFadeDelay = 1;
constexpr float kLockFadeSeconds = 0.5f;

}  // namespace

void AdventureChest::Load(const Properties& properties) {
    properties.Read("body", m_body);
    properties.Read("lock", m_lockStars);
    properties.Read("stars-needed", m_needCountStarsUnlockChest);
}

void AdventureChest::Init(Ref<AdventureDialog> dialog) {
    InitStop(dialog, m_body);
    // This copy starts out equal to the record but then lags behind it: it turns true only when
    // the lock has faded. A tap on an earned chest in between does nothing.
    m_avalible = App().m_adventure->Info().value().m_avalibleChest;
    m_lockStars->SetActive(!m_avalible);
    // The player may have left before the star that earned the chest had landed.
    UpdateNeedCountStarsUnlock();
}

void AdventureChest::OnStarLanded() {
    node()->Get<Animator>()->SetTrigger("hit");
    UpdateNeedCountStarsUnlock();
}

void AdventureChest::UpdateNeedCountStarsUnlock() {
    Adventure& adventure = *App().m_adventure;
    if (!adventure.HasRecord() || adventure.Info()->m_avalibleChest) {
        return;
    }
    // The count must be fresh before the check below, which reads `leftCountStarsUnlock`.
    InitNeedCountStarsUnlockChest();
    if (adventure.m_lastPlayedLevelAdventureNewStar <= 0) {
        CheckAvalibleChest({.needUnlockStar = true, .needOpenRewardDialog = true});
    }
}

void AdventureChest::InitNeedCountStarsUnlockChest() {
    Adventure& adventure = *App().m_adventure;
    // With 22 stars collected and 2 of them in the air, 20 have landed, so a chest that needs 21
    // shows 1. When both are down the difference is -1, which is held at 0, and the label goes
    // blank.
    const int landed = adventure.GetCountCollectedStarsAdventure() - adventure.m_lastPlayedLevelAdventureNewStar;
    leftCountStarsUnlock = std::max(adventure.Info()->m_needCountStarsUnlockChest - landed, 0);
    m_needCountStarsUnlockChest->SetText(leftCountStarsUnlock > 0 ? ToString(leftCountStarsUnlock) : "");
}

bool AdventureChest::CheckAvalibleChest(CheckOptions options) {
    // Stars alone aren't enough: nine levels with three stars each give 27, but the chest stays
    // shut until the tenth is passed.
    const bool earned = leftCountStarsUnlock == 0 && App().m_adventure->CheckAllLevelAvavilble();
    if (earned && options.needUnlockStar) {
        UnlockChest(options.needOpenRewardDialog);
    }
    return earned;
}

void AdventureChest::UnlockChest(bool needOpenRewardDialog) {
    // The old value tells whether the chest was unlocked before, so the animation and the reward
    // dialog are started only once.
    const bool wasUnlocked = std::exchange(App().m_adventure->Info()->m_avalibleChest, true);
    Profile().Save(true);
    if (wasUnlocked || !needOpenRewardDialog) {
        return;
    }
    // The hold of 2 seconds outlasts the lock, which is gone after 1 second of delay and 0.5 of
    // fading.
    CommonFunctions::SetSkipTimeByDialog(m_dialog->Type(), kHoldOpenSeconds, true);
    node()->Get<Animator>()->SetTrigger("unlock");
    Tween::Alpha(m_lockStars, 0, kLockFadeSeconds).Delay(kLockFadeDelay).OnComplete([this] {
        m_avalible = true;
        OpenRewardDialog();
    });
}

void AdventureChest::OnTapped() {
    if (!CheckAvalibleChest({})) {
        StartMessage(App().m_adventure->CheckAllLevelAvavilble() ? kStarsMissingTextId : kLevelsLeftTextId);
    } else if (m_avalible) {
        OpenRewardDialog();
    }
}

void AdventureChest::OpenRewardDialog() {
    // For a player who is already off to a level, the chest waits unlocked.
    if (CurrentBoard()->m_sceneLoading || App().dialogs().GetDialog(DialogTypes::REWARD_DIALOG)) {
        return;
    }
    m_dialog->CloseDialog();
    RewardDialog::Open(*CurrentBoard());
}
