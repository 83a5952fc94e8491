#pragma once

#include "map/adventure/adventure_stop.h"

/// The chest at the end of the trail, under a lock that counts the stars still missing. When all levels are passed and
/// none is missing, the lock fades and the reward dialog takes over. Stars in the air count as missing.
class AdventureChest final : public AdventureStop {
public:
    void Init(Ref<AdventureDialog> dialog);

    /// Where new stars fly to.
    Ref<Node> StarLockChest() const { return m_lockStars; }
    void OnStarLanded();

    struct CheckOptions {
        bool needUnlockStar = false;  // an earned chest is unlocked
        bool needOpenRewardDialog = false;
    };
    /// Whether the chest is earned: all levels are passed, and no star is missing.
    bool CheckAvalibleChest(CheckOptions options);

private:
    void Load(const Properties& properties) override;
    void OnTapped() override;

    void UpdateNeedCountStarsUnlock();
    void InitNeedCountStarsUnlockChest();
    /// Without `needOpenRewardDialog` only the record changes, and the lock is gone when the dialog next opens.
    void UnlockChest(bool needOpenRewardDialog);
    void OpenRewardDialog();

    Ref<Node> m_body;
    Ref<Node> m_lockStars;
    Ref<Text> m_needCountStarsUnlockChest;
    int leftCountStarsUnlock = 0;
    bool m_avalible = false;  // the lock is gone
};
