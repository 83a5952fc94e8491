#pragma once

#include <string_view>

/// The names of the profile flags that the core keeps, or that more than one part of the game reads. They are stored
/// in players' saves, so they never change. A flag that only one class uses is named in that class's file.
namespace Flag {

using Name = std::string_view;

/// What a one-time event stores.
inline constexpr std::string_view kYes = "yes";

// Progress
inline constexpr Name kStars = "stars";
inline constexpr Name kLevelUp = "level_up";
inline constexpr Name kNeedShowLevelUpDialog = "NeedShowLvlUpDlg";
inline constexpr Name kCountBuyStars = "count_buy_stars";
inline constexpr Name kLastUnlockTurn = "last_unlock_turn";
inline constexpr Name kWildCards = "saveWildCard";
inline constexpr Name kShowNewAbInfo = "show_new_ab_info";
inline constexpr Name kWizardLevelUp = "wizard_levelup";
inline constexpr Name kLastGeneratedTaskLevelUp = "last_generated_task_levelup";

// First steps
inline constexpr Name kUserWasCreated = "user_was_created";
inline constexpr Name kStaminaTutor = "was_stamina_tutor";
inline constexpr Name kFirstEndCombo = "first_end_combo";
inline constexpr Name kWildTutor = "was_wild_tutor";
inline constexpr Name kActionWildTutor = "was_action_wild_tutor";
inline constexpr Name kAddWildTutor = "was_add_tutor";
inline constexpr Name kUndoTutor = "was_undo_tutor";
inline constexpr Name kStarterKitTutor = "was_tutor_starter_kit";
inline constexpr Name kBuyCardsTutor = "show_buy_cards_tutor";

// Launches and options
inline constexpr Name kStartGameCount = "start_game_count";
inline constexpr Name kCountLoadingGame = "count_loading_game";
inline constexpr Name kCountLoadingMinCoins = "count_loading_min_coint";
inline constexpr Name kFullScreen = "full_screen";

// Rating and purchases
inline constexpr Name kPassLevelRate = "pass_level_rate";
inline constexpr Name kCloseRateCount = "close_rate_count";
inline constexpr Name kRateGame = "rateGame";
inline constexpr Name kRealPurchaseCount = "real_pc";
inline constexpr Name kLastEnabledOffer = "last_enabled_offer";

// The running records of the timed features
inline constexpr Name kActiveGolem = "active_golem";
inline constexpr Name kActiveAdventure = "active_adventure";
inline constexpr Name kActiveRoulette = "active_roulette";
inline constexpr Name kActiveXCoin = "active_xCoin";

}  // namespace Flag
