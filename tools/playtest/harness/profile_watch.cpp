/*
 * Remembers the best-known results of a player and compares the running game with them.
 * `CheckFrame` looks at the stocks and drops the results of an event that has just ended, while
 * `CheckResults` compares and then takes the current values as the new measure. The two relaunches
 * set that measure before the launch, one from the running profile and the other from the flushed
 * store, and `CheckLoaded` applies it afterwards.
 */
#include "harness/profile_watch.h"

#include "core/core.h"
#include "harness/harness.h"
#include "map/adventure/adventure.h"
#include "map/golem/golem.h"

#include <utility>

namespace {

bool IsResult(std::string_view flag) {
    return flag.starts_with("lr_") || flag == Flag::kStars || flag == Flag::kLevelUp;
}

bool HasStarted() {
    return Globals.gGameApp && App().Inited();
}

}  // namespace

void ProfileWatch::CheckFrame() {
    if (!HasStarted()) {
        return;
    }
    const User& user = Profile();
    // The stamina is tested the other way round so that NaN fails too, as any comparison with it
    // is false.
    if (user.m_coins < 0 || user.m_hearts < 0 || !(user.m_stamina >= 0)) {
        throw ProfileBreach(Format("a stock is negative: {0} coins, {1} hearts, {2} stamina", user.m_coins,
                                   user.m_hearts, user.m_stamina));
    }
    // `exchange` stores the new state and returns the old one, and `&&` evaluates its right side
    // afterwards. The condition thus holds only in the frame where the record goes from present to
    // absent.
    if (std::exchange(m_golemRan, App().m_golem->HasRecord()) && !m_golemRan) {
        ForgetResultsEndingIn("_golem");
    }
    if (std::exchange(m_adventureRan, App().m_adventure->HasRecord()) && !m_adventureRan) {
        ForgetResultsEndingIn("_adventure");
    }
}

void ProfileWatch::CheckResults() {
    // Comparing must come before noting, or a fallen result would replace the value it is measured
    // against.
    for (const auto& [flag, best] : m_results) {
        if (const int result = Profile().GetIntFlagByName(flag); result < best) {
            throw ProfileBreach(Format("\"{0}\" fell from {1} to {2}", flag, best, result));
        }
    }
    for (const auto& [flag, value] : Profile().Flags()) {
        Note(flag, value);
    }
}

void ProfileWatch::Relaunch(Harness& game, double secondsLater) {
    // Takes in the latest results while the old profile is still there; the coins are read now for
    // the same reason.
    CheckResults();
    const int coins = Profile().m_coins;
    // An event that the launch loses must not pass for one that has ended.
    m_golemRan = m_adventureRan = false;
    game.Relaunch(secondsLater);
    CheckLoaded(game, coins);
}

void ProfileWatch::KillAndRelaunch(Harness& game, double secondsLater) {
    *this = {};
    int coins = 0;
    const auto& disk = game.device().store.flushed;
    // Without a stored document nothing is expected of the launch: zero coins and no results. The
    // store is read before the launch, which could write to it.
    if (const auto document = disk.find(User::kStoreKey); document != disk.end()) {
        const std::optional<XmlElement> root = engine::ParseXml(document->second);
        if (!root || !root->Child("flags")) {
            throw ProfileBreach("the profile on the disk is broken");
        }
        coins = engine::ParseInt(root->AttributeOr("coins")).value_or(0);
        for (const XmlElement& flag : root->Child("flags")->children) {
            Note(flag.AttributeOr("name"), flag.AttributeOr("value"));
        }
    }
    game.KillAndRelaunch(secondsLater);
    CheckLoaded(game, coins);
}

/// There may be more coins than before, from a purchase or a prize that was still owed.
void ProfileWatch::CheckLoaded(Harness& game, int leastCoins) {
    if (!game.WaitUntil(HasStarted) || game.device().store.Get(User::kUnreadableStoreKey)) {
        throw ProfileBreach("the profile did not load");
    }
    if (Profile().m_coins < leastCoins) {
        throw ProfileBreach(Format("of {0} coins, {1} came back", leastCoins, Profile().m_coins));
    }
    CheckResults();
}

// Overwrites without comparing, so a lower value is accepted here. One that isn't a number counts
// as 0.
void ProfileWatch::Note(std::string_view flag, std::string_view value) {
    if (IsResult(flag)) {
        m_results[std::string(flag)] = engine::ParseInt(value).value_or(0);
    }
}

void ProfileWatch::ForgetResultsEndingIn(std::string_view suffix) {
    std::erase_if(m_results, [suffix](const auto& result) { return result.first.ends_with(suffix); });
}
