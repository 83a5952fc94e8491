/*
 * Keeps the player's progress in a few typed fields and a map of text flags. A change typically
 * sets a field or a flag and marks the profile as due, and `Update` then asks for the write on a
 * focused frame. Numbers kept as flags are parsed again on each read, so the map is their only
 * copy. Stars raise the player level, which in turn decides the stamina cap and the companions'
 * upgrades. Some changes also go to the top bar, the board or analytics.
 */
#include "core/profile/user.h"

#include "core/analytics_bridge.h"
#include "core/core.h"
#include "core/profile/stamina.h"
#include "map/golem/golem.h"
#include "table/cards/card_names.h"

#include <algorithm>
#include <optional>

using namespace CommonFunctions;

namespace {

constexpr int kMaxLevelResult = 3;
/// Results count towards asking for a rating only beyond this turn.
constexpr int kLastTurnBeforeRating = 5;
constexpr std::string_view kHeartSound = "heart";

// Turn 4, hand 2 gives "lr_4_2", "lr_4_2_golem" or "lr_4_2_adventure", so the three kinds of play
// never share a result. The golem suffix wins if both arguments are set. These names are keys in
// players' saves, so a new format would lose the stored results.
std::string LevelResultFlag(int turnId, int handId, bool isGolemHand, bool isAdventureLevel) {
    return Format("lr_{0}_{1}{2}", turnId, handId, isGolemHand ? "_golem" : isAdventureLevel ? "_adventure" : "");
}

std::string CooldownFlag(std::string_view nameAb) {
    return Format("cool_down_{0}", nameAb);
}

std::string UseCountFlag(std::string_view abName) {
    return Format("{0}_count", abName);
}

}  // namespace

User::User() {
    // This marks the profile as due before anything is loaded, so `Save` must hold back the write
    // until loading is complete.
    SetIntFlag(Flag::kWizardLevelUp, 1);
}

void User::Update() {
    if (m_needSave) {
        Save(false);
    }
    UpdateInGameTime();
}

void User::UpdateInGameTime() {
    m_ingameTimeDelta += Time::Delta();
    const int wholeSeconds = static_cast<int>(m_ingameTimeDelta);
    if (wholeSeconds == 0) {
        return;
    }
    // The fraction is carried over: 0.7 and then 0.5 seconds count as one second and leave 0.2 for
    // the next frame.
    m_ingameTimeDelta -= static_cast<float>(wholeSeconds);
    m_inGameTime += wholeSeconds;
    m_ingameTimeWithLowCoinsCount += wholeSeconds;
    // The count is of seconds in a row, and coins equal to the limit still count as low. The check
    // runs only when a whole second has passed.
    if (m_coins > Globals.gLowLimitCoinfForOfferValue) {
        m_ingameTimeWithLowCoinsCount = 0;
    }
}

// Flags

std::string User::GetFlagByName(std::string_view flagName) const {
    // The map's transparent comparator finds a `string_view` without building a string for it.
    const auto flag = m_flags.find(flagName);
    return flag == m_flags.end() ? "" : flag->second;
}

int User::GetIntFlagByName(std::string_view flagName) const {
    const std::string text = GetFlagByName(flagName);
    const std::optional<int> number = engine::ParseInt(text);
    // Empty text is the normal case of an absent flag, so only other text that doesn't read, such
    // as "yes", gives an assertion. Both give 0.
    if (!number && !text.empty()) {
        myassert(false, Format("The flag \"{0}\" is not a number", flagName));
    }
    return number.value_or(0);
}

bool User::IsFlagYes(std::string_view flagName) const {
    return GetFlagByName(flagName) == Flag::kYes;
}

void User::SetFlagByName(std::string_view flagName, std::string_view flagValue) {
    m_flags[std::string(flagName)] = flagValue;
    Save(true);
}

void User::SetIntFlag(std::string_view flagName, int value) {
    SetFlagByName(flagName, ToString(value));
}

void User::SetFlagYes(std::string_view flagName) {
    SetFlagByName(flagName, Flag::kYes);
}

void User::IncrementFlag(std::string_view flagName) {
    SetIntFlag(flagName, GetIntFlagByName(flagName) + 1);
}

void User::ClearFlag(std::string_view flagName) {
    m_flags.erase(std::string(flagName));
    Save(true);
}

// Coins, hearts and stamina

bool User::IsHaveCoins(int coinsCount) {
    if (m_coins < coinsCount) {
        CurrentBoard()->StartStoreDialog("StoreCoinsDialog", 1);
    }
    // Compared again rather than remembered, so the answer reflects the coins as they stand after
    // the dialog call.
    return m_coins >= coinsCount;
}

void User::ChangeCoinsCount(int delta, bool needUpdate) {
    m_coins += delta;
    AnalyticsBridge::SetCustomProperty("coins", ToString(m_coins));
    Save(true);
    if (const Ref<TopBar> bar = TopBar::Current(); bar && needUpdate) {
        bar->UpdateCoinsCountLabel(true);
    }
}

bool User::IsHaveHearts() const {
    return Globals.gUnlimitedHeartsTime > 0 || m_hearts > 0;
}

void User::IncHeartsCount(int delta, bool needUpdate) {
    m_hearts += delta == 0 ? 1 : delta;
    PlaySound(kHeartSound);
    if (const Ref<TopBar> bar = TopBar::Current(); bar && needUpdate) {
        bar->ChangeHeartsCountLabel(true);
    }
    Save(true);
}

void User::DecHeartsCount(bool needPlaysound) {
    // The test must come before the decrement. Leaving a full stock starts a whole interval; below
    // that a countdown is already under way, and restarting it would cost the player the time
    // waited so far.
    if (m_hearts == Globals.gMaxHeartsCount) {
        Globals.gCurrentTimeToRegenerateHeart = Globals.gTimeToRegenerateHeart;
    }
    --m_hearts;
    if (needPlaysound) {
        PlaySound(kHeartSound);
    }
    Save(true);
}

bool User::IsHaveStamina(int staminaCount) const {
    return m_stamina >= static_cast<float>(staminaCount);
}

void User::ChangeStaminaCount(float delta, bool ignorMaxCount, bool needUpdate) {
    const std::optional<float> stamina = StaminaAfter(m_stamina, delta, ignorMaxCount);
    // None means that stamina is already above the cap. Nothing changes then, so there is no save
    // and no word to the bar or the board.
    if (!stamina) {
        return;
    }
    m_stamina = *stamina;
    AnalyticsBridge::SetCustomProperty("stamina", ToSavedNumber(m_stamina));
    Save(true);
    // The bar gets the delta rather than the total, as it keeps an amount of its own. The board
    // below is told even without `needUpdate`.
    if (const Ref<TopBar> bar = TopBar::Current(); bar && needUpdate) {
        bar->UpdateStaminaVisual(delta, ignorMaxCount, true);
    }
    if (const Ref<BaseBoard> board = CurrentBoard()) {
        board->OnStaminaChanged();
    }
}

std::string User::GetCurrentManaCountStr() const {
    return StaminaText(m_stamina);
}

float User::GetCurrentManaProgress() const {
    return StaminaShare(m_stamina);
}

// Stars and player level

int User::GetStarsCount() const {
    return GetIntFlagByName(Flag::kStars);
}

int User::GetLevelUp() const {
    return GetIntFlagByName(Flag::kLevelUp);
}

void User::ChangeStarsCount(int delta, bool needUpdateFlagLevelUpDlg) {
    const int total = GetStarsCount() + delta;
    const int needed = GetStarsCountByLvlUp(GetLevelUp() + 1);
    // A threshold of 0 stands for no further level. With 28 stars, 3 more and a threshold of 30,
    // the level goes up once and 31 is stored; if 31 also reached the threshold after that, it
    // would wait for the next call.
    if (needed != 0 && total >= needed) {
        ChangeLevelUp();
    } else if (needUpdateFlagLevelUpDlg) {
        NeedShowLevelUpDlg(false);
    }
    // Stored last, so `GetStarsCount` still gives the old total while `ChangeLevelUp` runs.
    SetIntFlag(Flag::kStars, total);
}

void User::ChangeLevelUp() {
    IncrementFlag(Flag::kLevelUp);
    NeedShowLevelUpDlg(true);
    AnalyticsBridge::LevelUp(GetLevelUp());
}

void User::NeedShowLevelUpDlg(bool need) {
    if (need) {
        SetFlagYes(Flag::kNeedShowLevelUpDialog);
    } else {
        ClearFlag(Flag::kNeedShowLevelUpDialog);
    }
}

bool User::CheckNeedShowLevelUpDig() const {
    return IsFlagYes(Flag::kNeedShowLevelUpDialog);
}

int User::GetShownStars() const {
    return GetStarsCount() - Globals.gLastPlayedLevelNewStar;
}

std::string User::GetCurrentStarsCountStr() const {
    const int needed = GetStarsCountByLvlUp(GetLevelUp() + 1);
    return Format("{0}/{1}", GetShownStars(), needed > 0 ? ToString(needed) : "MAX");
}

float User::GetCurrentStarsProgress() const {
    const int from = GetStarsCountByLvlUp(GetLevelUp());
    const int span = GetStarsCountByLvlUp(GetLevelUp() + 1) - from;
    // At the top level the next threshold is 0, which makes the span negative.
    if (span <= 0) {
        return 1;  // the top level
    }
    // With thresholds of 20 and 30 and 26 stars, 2 of them not yet shown, this is (24 - 20) / 10 =
    // 0.4. Just after a level-up the shown stars can still be below the new level's start, hence
    // the floor of 0.
    return static_cast<float>(std::max(GetShownStars() - from, 0)) / static_cast<float>(span);
}

int User::GetCountBuyStars() const {
    return GetIntFlagByName(Flag::kCountBuyStars);
}

void User::ChangeCountBuyStars(int delta) {
    SetIntFlag(Flag::kCountBuyStars, std::max(GetCountBuyStars() + delta, 0));
}

// Level results

int User::GetLevelResult(int turnId, int handId, bool isGolemHand, bool isAdventureLevel) const {
    const int stored = GetIntFlagByName(LevelResultFlag(turnId, handId, isGolemHand, isAdventureLevel));
    // A stored 5 reads as 3 and gives an assertion; the flag itself is not corrected.
    const int result = Clamp(stored, 0, kMaxLevelResult);
    myassert(result == stored);
    return result;
}

void User::SaveLevelResult(int locId, int lvlId, int result, bool isGolemHand, bool isAdventureLevel) {
    // While this is set nothing is recorded, not even the count towards asking for a rating.
    if (App().m_golem->m_golemBossStarted) {
        return;
    }
    // Counts each call from turn 6 on, replays and golem or adventure hands included.
    if (GetLastAvailableTurn() > kLastTurnBeforeRating) {
        IncrementFlag(Flag::kPassLevelRate);
    }
    const std::string flag = LevelResultFlag(locId, lvlId, isGolemHand, isAdventureLevel);
    // Must be asked before the flag is stored below, as from then on the result would never look
    // like the first.
    const bool isFirstResult = !m_flags.contains(flag);
    // Only the best result stays: 1 star after a stored 2 leaves 2.
    SetIntFlag(flag, isFirstResult ? result : std::max(GetIntFlagByName(flag), result));
    if (isFirstResult && !isGolemHand && !isAdventureLevel) {
        const int linearLevel = GetLineralUserLvl();
        engine::Log(Format("User lineral lvl = {0}", linearLevel));
        AnalyticsBridge::SetUserLevel(linearLevel);
    }
}

// Stops at the first hand without stars. Results of 2, 1, 0 and 3 in map order give 2, as the last
// hand lies beyond the gap.
int User::GetLineralUserLvl() const {
    const int lastTurn = GetLastAvailableTurn();
    int passed = 0;
    for (int turn = 1; turn <= lastTurn; ++turn) {
        for (int hand = 1; hand <= GetHandCountInTurn(turn); ++hand) {
            if (GetLevelResult(turn, hand) == 0) {
                return passed;
            }
            ++passed;
        }
    }
    return passed;
}

// Wild cards

std::vector<std::string> User::GetWildCards() const {
    const std::string stock = GetFlagByName(Flag::kWildCards);
    // Handled apart, so that an empty stock gives no cards however `Split` treats empty text.
    return stock.empty() ? std::vector<std::string>() : engine::Split(stock, '.');
}

void User::SaveWildCard(const std::vector<std::string>& names) {
    SetFlagByName(Flag::kWildCards, engine::Join(names, "."));
}

void User::ChangeWildCardCount(int count) {
    std::vector<std::string> stock = GetWildCards();
    for (int i = 0; i < count; ++i) {
        stock.push_back(Format("{0}_wild", RankOf(GetRandomCardImgName())));
    }
    // `SortingCard` compares three ways, and below 0 puts the first card in front. The sort is
    // stable, so cards that compare equal keep their order in the stock.
    std::ranges::stable_sort(stock, [](const std::string& a, const std::string& b) { return SortingCard(a, b) < 0; });
    SaveWildCard(stock);
}

// Companions

int User::GetAbLevelUp(std::string_view abName) const {
    const CompanionsSettings* settings = Globals.gCompanionsSettings.Find(abName);
    if (!settings) {
        return 0;
    }
    const int level = GetLevelUp();
    // The highest threshold is tested first, which relies on the thresholds rising. With 3, 8 and
    // 15, player level 9 fails the test for 15, passes the one for 8 and gives 2. A name without
    // settings gives 0.
    if (level >= settings->m_secondUpgradeAfter) {
        return 3;
    }
    if (level >= settings->m_firstUpgradeAfter) {
        return 2;
    }
    return level >= settings->m_availableAfter ? 1 : 0;
}

int User::GetCountColdown(std::string_view nameAb) const {
    return GetIntFlagByName(CooldownFlag(nameAb));
}

void User::SaveCountColdown(std::string_view nameAb, int count) {
    // Written straight to the map to bypass the save request in `SetFlagByName`; the value goes
    // out with the next write that another change asks for.
    m_flags[CooldownFlag(nameAb)] = ToString(count);
}

int User::GetAbCount(std::string_view abName) const {
    return GetIntFlagByName(UseCountFlag(abName));
}

void User::SetAbCount(std::string_view abName, int count) {
    const int total = GetAbCount(abName) + count;
    SetIntFlag(UseCountFlag(abName), total);
    AnalyticsBridge::SetCustomProperty(abName, ToString(total));
}

std::string User::GetShowNewAbInfo() const {
    return GetFlagByName(Flag::kShowNewAbInfo);
}

void User::SetShowNewAbInfo(std::string_view abName, std::string_view lvlUp) {
    SetFlagByName(Flag::kShowNewAbInfo, Format("{0}_{1}", abName, lvlUp));
}

void User::ClearShowNewAbInfo() {
    // `GetFlagByName` can't tell this from an absent flag, though the entry stays in the map.
    SetFlagByName(Flag::kShowNewAbInfo, "");
}

// The rest

bool User::IsNeedStartCreateUserDlg() const {
    return !IsFlagYes(Flag::kUserWasCreated);
}

std::string User::GetAvatarName() const {
    return Format("{0}_{1}", m_sex, m_avatarId);
}

bool User::IsFullScreen() const {
    const std::string choice = GetFlagByName(Flag::kFullScreen);
    // Until a choice is stored, the game counts as full screen. The comparison is exact, so "true"
    // in lower case gives false.
    return choice.empty() || choice == "True";
}

int User::GetLastGeneratedTaskLevelUp() const {
    return GetIntFlagByName(Flag::kLastGeneratedTaskLevelUp);
}

void User::SetLastGeneratedTaskLevelUp(int lvlUp) {
    SetIntFlag(Flag::kLastGeneratedTaskLevelUp, lvlUp);
}
