#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct XmlElement;
}

/// The player's profile: coins, hearts, stamina, avatar, play time, and the named flags in which every other part of
/// the game keeps what it must remember.
///
/// `GameApp` owns the only one; `Profile()` reaches it. A change only marks it as due, and the next focused frame
/// writes the whole document once. The profile enforces no limits: callers ask `IsHave...` before they spend.
class User {
public:
    static constexpr std::string_view kStoreKey = "save_xml";
    /// Where the text of a profile that couldn't be read is kept, before a new one is written over it.
    static constexpr std::string_view kUnreadableStoreKey = "save_xml_unreadable";

    User();

    /// Each focused frame: writes the profile if it is due, and counts play time.
    void Update();

    // Flags: see "core/profile/flags.h". One that is absent reads as "" or 0.

    std::string GetFlagByName(std::string_view flagName) const;
    int GetIntFlagByName(std::string_view flagName) const;
    bool IsFlagYes(std::string_view flagName) const;
    void SetFlagByName(std::string_view flagName, std::string_view flagValue);
    void SetIntFlag(std::string_view flagName, int value);
    void SetFlagYes(std::string_view flagName);
    void IncrementFlag(std::string_view flagName);
    void ClearFlag(std::string_view flagName);
    const std::map<std::string, std::string, std::less<>>& Flags() const { return m_flags; }

    // Coins, hearts and stamina. With `needUpdate` the top bar counts to the new value.

    /// When the player is short, this also opens the coin store.
    bool IsHaveCoins(int coinsCount);
    void ChangeCoinsCount(int delta, bool needUpdate);
    bool IsHaveHearts() const;
    /// A `delta` of 0 adds one. Never touches the countdown to the next heart.
    void IncHeartsCount(int delta, bool needUpdate);
    /// Starts the countdown when the stock was full. Doesn't touch the top bar.
    void DecHeartsCount(bool needPlaysound);
    bool IsHaveStamina(int staminaCount) const;
    /// Unless `ignorMaxCount`, it stops at the player level's cap, and stamina above the cap stays as it is.
    void ChangeStaminaCount(float delta, bool ignorMaxCount, bool needUpdate);
    std::string GetCurrentManaCountStr() const;
    float GetCurrentManaProgress() const;

    // Stars and player level

    int GetStarsCount() const;
    int GetLevelUp() const;
    /// Raises the player level by one at most.
    void ChangeStarsCount(int delta, bool needUpdateFlagLevelUpDlg);
    void ChangeLevelUp();
    void NeedShowLevelUpDlg(bool need);
    bool CheckNeedShowLevelUpDig() const;
    /// These two leave out the stars that have yet to fly to the top bar.
    std::string GetCurrentStarsCountStr() const;
    float GetCurrentStarsProgress() const;
    int GetCountBuyStars() const;
    void ChangeCountBuyStars(int delta);

    // Level results: the best stars of each hand, from 0 to 3

    int GetLevelResult(int turnId, int handId, bool isGolemHand = false, bool isAdventureLevel = false) const;
    void SaveLevelResult(int locId, int lvlId, int result, bool isGolemHand = false, bool isAdventureLevel = false);
    /// How many hands are passed in map order, without a gap.
    int GetLineralUserLvl() const;

    // Wild cards

    std::vector<std::string> GetWildCards() const;
    void SaveWildCard(const std::vector<std::string>& names);
    /// Adds wild cards of ranks drawn from the shared deck.
    void ChangeWildCardCount(int count);

    // Companions

    /// By settings key: 0 not yet available, 1 available, 2 and 3 upgraded.
    int GetAbLevelUp(std::string_view abName) const;
    /// By character name. Storing a cooldown requests no save.
    int GetCountColdown(std::string_view nameAb) const;
    void SaveCountColdown(std::string_view nameAb, int count);
    int GetAbCount(std::string_view abName) const;
    /// Adds `count` uses.
    void SetAbCount(std::string_view abName, int count);
    std::string GetShowNewAbInfo() const;
    void SetShowNewAbInfo(std::string_view abName, std::string_view lvlUp);
    void ClearShowNewAbInfo();

    // Real-money purchases: the last ten are remembered

    void SaveRealPurchaseDate(std::string_view sku);
    int GetRealPurchasesCount() const;
    bool IsWasRealPurchase(std::string_view sku) const;
    bool IsHaveRealPurchase() const;
    std::string GetLastPurchaseInfo(int& ingameTimeFromPurchase) const;
    std::string GetLastEnabledOfferInfo(int& ingameTimeFromLastEnabledOffer) const;
    int GetCoinsShift() const;
    int GetOfferShift() const;

    // The rest

    bool IsNeedStartCreateUserDlg() const;
    std::string GetAvatarName() const;
    bool IsFullScreen() const;
    int GetForceCardModifyer() const { return 1; }
    int GetLastGeneratedTaskLevelUp() const;
    void SetLastGeneratedTaskLevelUp(int lvlUp);

    // The stored document

    /// With `delay`, only marks the profile as due. Without, writes it now, unless it hasn't been loaded yet.
    void Save(bool delay);
    /// Reads the stored profile or, when there is none, the previous version's save.
    void Load();
    bool LoadingComplete() const { return m_loadComplete; }

    int m_coins = 50;
    int m_hearts = 5;
    float m_stamina = 30;
    std::string m_sex = "male";
    int m_avatarId = 1;
    float m_musicVolume = 0.4f;
    float m_soundsVolume = 0.5f;
    int m_inGameTime = 0;  // whole seconds with focus

private:
    void UpdateInGameTime();
    int GetShownStars() const;

    engine::XmlElement BuildDocument();
    /// Reads that file or, with no name, the text. False when it is not well formed; nothing is taken from it then.
    bool LoadFromFile(const std::string& fileName, const std::string& fileData);
    void ReadAttributes(const engine::XmlElement& root);

    std::map<std::string, std::string, std::less<>> m_flags;
    bool m_needSave = false;
    bool m_loadComplete = false;
    float m_ingameTimeDelta = 0;
    double m_timeToFreeSpin = 900;
    int m_ingameTimeFromLastEnabledOffer = 999999;
    int m_ingameTimeWithLowCoinsCount = 0;
};
