/*
 * Lists the gallery's subjects that show dialogs. `AtLaunch`, `OnTheMap` and `AtTheTable` turn a
 * few names into a subject that starts a game, brings up one dialog and takes its picture; dialogs
 * that need more steps have functions of their own. No game starts while the list is built: each
 * subject's function runs later, with the `Studio` it is handed.
 */
#include "core/core.h"
#include "core/dialogs/info_dialog.h"
#include "economy/rewards/reward_dialog.h"
#include "harness/auto_player.h"
#include "harness/levels.h"
#include "harness/map_player.h"
#include "map/adventure/adventure_info.h"
#include "map/golem/golem_info.h"
#include "studio.h"
#include "subjects.h"
#include "table/game_board.h"
#include "table/obstacles/salt_info_dialog.h"
#include "table/scoring/level_end.h"

#include <cstddef>

namespace {

constexpr int kTurn = 26;
constexpr int kLockedTurn = 11;
constexpr int kSaltTurn = 56;
constexpr int kChooseSaltTextId = 2260;
constexpr int kNoInternetTextId = 3200;

ProfileBuilder Veteran() {
    return Studio::Veteran(kTurn);
}

// For dialogs that open without a tap: the profile alone has to bring them up. The lambda captures
// copies, as it runs long after the arguments are gone.
Subject AtLaunch(const std::string& name, const ProfileBuilder& profile, const std::string& dialog) {
    return {"dialogs/" + name, [=](Studio& studio) {
                studio.Launch(profile);
                studio.WaitForDialog(dialog);
                studio.Shoot();
            }};
}

// The button is tapped only once `Launch` has seen the map fade in. The default profile is built
// anew for each call.
Subject OnTheMap(const std::string& name, const std::string& button, const std::string& dialog,
                 const ProfileBuilder& profile = Veteran()) {
    return {"dialogs/" + name, [=](Studio& studio) {
                studio.Launch(profile);
                studio.Open(button, dialog);
                studio.Shoot();
            }};
}

// Works as `OnTheMap` does, but from a dealt hand: turn 8, hand 2, which `Win` and `Loss` deal
// too.
Subject AtTheTable(const std::string& name, const std::string& button, const std::string& dialog) {
    return {"dialogs/" + name, [=](Studio& studio) {
                studio.Deal(Veteran(), 8, 2);
                studio.Open(button, dialog);
                studio.Shoot();
            }};
}

// The level is part of the name, so that the two calls don't share a picture: `LevelUp(3, 36)`
// becomes `dialogs/level_up_3`. Level and stars are set after `Veteran()` has set its own.
Subject LevelUp(int level, int stars) {
    return AtLaunch(Format("level_up_{0}", level),
                    Veteran().PlayerLevel(level).Stars(stars).Flag(Flag::kNeedShowLevelUpDialog), "LevelUpDialog");
}

// `chart` counts from 0 and the picture's name from 1. Each background comes up once, while the
// layouts start over when they run out: if there were 5, chart 6 would take layout 1. A chart
// beyond the backgrounds makes `at` throw.
Subject AdventureChart(std::size_t chart) {
    const std::string record =
        Format("90000^{0}^{1}^7_1,12_2,17_3,22_4,8_5,13_1,18_2,23_3,9_4,14_5^21^0", kAdventureBackgrounds.at(chart),
               kAdventureLayouts.at(chart % kAdventureLayouts.size()));
    ProfileBuilder profile = Veteran().Flag("active_adventure", record);
    // The numbers in these names, 7_1 and 12_2, are the first two entries of the list in `record`,
    // so a change to one needs a change to the other.
    profile.Flag("lr_7_1_adventure", "3").Flag("lr_12_2_adventure", "1");
    return OnTheMap(Format("adventure_{0}", chart + 1), "adventureIcon", "AdventureDialog", profile);
}

// `LaunchFirstRun` waits for nothing, so the wait for the dialog has to cover the game's whole
// start.
void FirstRun(Studio& studio) {
    studio.LaunchFirstRun();
    studio.WaitForDialog("CreateUserDialog");
    studio.Shoot();
}

// Makes two pictures from one launch. The plain one has to come first, as the tap on the advert
// changes the view for good.
void LevelSelection(Studio& studio) {
    studio.Launch(Veteran().Result(kTurn, 1, 3).Result(kTurn, 2, 1));
    MapPlayer(studio.game()).TapChapter(kTurn);
    studio.WaitForDialog("SelectLevelDialog");
    studio.Shoot();
    studio.game().Tap("watch_advert");
    studio.game().Wait(2);
    studio.Shoot("advert");
}

// 52 stars replace the veteran's 120, and the mark of the last unlocking is taken away, so that
// the tap on the chapter meets the lock.
void StarLock(Studio& studio) {
    studio.Launch(Studio::Veteran(kLockedTurn).WithoutFlag(Flag::kLastUnlockTurn).Stars(52));
    MapPlayer(studio.game()).TapChapter(kLockedTurn);
    studio.WaitForDialog("UnlockThisLevel");
    studio.Shoot();
}

// Taps one chapter beyond the veteran's: having reached turn 26, the player taps 27, and the game
// answers with a message.
void Message(Studio& studio) {
    studio.Launch(Veteran());
    MapPlayer(studio.game()).TapChapter(kTurn + 1);
    studio.WaitForDialog("TutorialDialog");
    studio.Shoot();
}

// Opened by a call instead of a tap. `Launch` has waited for the map, so there is a board to start
// the dialog on.
void Info(Studio& studio) {
    studio.Launch(Veteran());
    CurrentBoard()->StartDialog<InfoDialog>("InfoDialog")->Init(kNoInternetTextId);
    studio.WaitForDialog("InfoDialog");
    studio.Shoot();
}

void Purchase(Studio& studio) {
    studio.Launch(Veteran());
    studio.Open("buy_coins", "StoreCoinsDialog");
    // Has to be set before buying. The second picture is taken 2.5 seconds or more after the
    // confirmation, since `Open` lets the view settle, and a quicker delivery could close the
    // dialog before that.
    studio.game().device().serviceConditions.deliverySeconds = 10;
    studio.Open("item_3/buy", "WaitDialog");
    studio.Shoot();
    studio.Open("PurchaseSheet/confirm", "WaitDialog");
    studio.Shoot("waiting");
}

void Wheel(Studio& studio) {
    studio.Launch(Veteran().Flag("first_launch_roulette").Flag("active_roulette", "0"));
    studio.Open("rouletteIcon", "RouletteDialog");
    studio.Shoot("free");
    studio.game().Tap("spin");
    // A fixed time for the spin to run out, with no condition that would end the wait sooner. Too
    // short a wait would picture the wheel still turning.
    studio.game().Wait(12);
    studio.Shoot("paid");
}

void Reward(Studio& studio) {
    studio.Launch(Veteran());
    RewardDialog::Open(*CurrentBoard());
    // The wait compares this text with the start of the dialog node's name, so it has to keep this
    // very spelling.
    studio.WaitForDialog("RewarDialog");
    studio.game().Wait(5);
    studio.Shoot();
}

// The hand is passed by a call, without playing it. The first picture depends on timing: it is
// taken 1.2 seconds later, ahead of the wait for the dialog that follows.
void Win(Studio& studio) {
    studio.Deal(Veteran(), 8, 2);
    GameBoard::Current()->levelEnd().PassCurentHand();
    studio.game().Wait(1.2f);
    studio.Shoot("carousel");
    studio.WaitForDialog("WinDialog");
    studio.Shoot();
}

// A loss ends in the same `WinDialog` as a win, hence the name awaited here.
void Loss(Studio& studio) {
    studio.Deal(Veteran(), 8, 2);
    GameBoard::Current()->levelEnd().Lose();
    studio.WaitForDialog("WinDialog");
    studio.Shoot();
}

void GolemBeaten(Studio& studio) {
    studio.Launch(Veteran());
    GolemInfo competition = ParseGolemsInfo().at(0);
    // Leaves the golem a single point of health, so that the automatic player soon beats it.
    // `competition` is a copy, made from the first entry; an empty list would make `at` throw.
    competition.m_golemHealth = 1;
    EnterBossFight(studio.game(), competition);
    AutoPlayer(studio.game()).PlayLevel();
    studio.WaitForDialog("WinCompetitionsDialog");
    studio.Shoot();
}

void SaltChoice(Studio& studio) {
    studio.Deal(Studio::Veteran(kSaltTurn), kSaltTurn, 1);
    CurrentBoard()->StartDialog<SaltInfoDialog>("SaltInfoDialog")->Init(kChooseSaltTextId);
    studio.WaitForDialog("SaltInfoDialog");
    studio.Shoot();
}

}  // namespace

Subjects DialogSubjects() {
    // Serves only `store_coins_doubled`, whose `x2Coins` button has to be on the map to be tapped.
    const ProfileBuilder pauper = Veteran().Coins(5).Flag(Flag::kCountLoadingMinCoins, "29");
    // Names have to differ even where the dialog is the same, as with the two `OptionsDialog`
    // subjects, because the pictures are saved under them.
    Subjects subjects = {
        {"dialogs/first_run", &FirstRun},
        OnTheMap("options", "options_button", "OptionsDialog"),
        AtTheTable("options_in_level", "options_button", "OptionsDialog"),
        {"dialogs/level_selection", &LevelSelection},
        {"dialogs/star_lock", &StarLock},
        {"dialogs/message", &Message},
        {"dialogs/info", &Info},
        LevelUp(3, 36),
        LevelUp(16, 1300),
        AtLaunch("rate", Studio::Veteran(10).WithoutFlag(Flag::kRateGame), "RateDialog"),
        AtLaunch("more_games", Veteran().Flag(Flag::kCountLoadingGame, "9"), "MoreGamesDialog"),
        OnTheMap("store_coins", "buy_coins", "StoreCoinsDialog"),
        OnTheMap("store_coins_doubled", "x2Coins", "StoreCoinsDialog", pauper),
        OnTheMap("store_hearts", "buy_hearts", "StoreHeartsDialog"),
        AtTheTable("store_stamina", "buy_stamina", "StoreStaminaDialog"),
        AtTheTable("store_wild_cards", "add_wild_card_button", "StoreWildCardsDialog"),
        AtTheTable("starter_kit", "starter_kit", "StarterKitDialog"),
        {"dialogs/purchase", &Purchase},
        {"dialogs/roulette", &Wheel},
        {"dialogs/reward", &Reward},
        {"dialogs/win", &Win},
        {"dialogs/loss", &Loss},
        {"dialogs/target_choice", &SaltChoice},
        OnTheMap("competition", "golem_icon", "SelectGolemLevelDialog"),
        {"dialogs/competition_won", &GolemBeaten},
    };
    for (std::size_t chart = 0; chart < kAdventureBackgrounds.size(); ++chart) {
        subjects.push_back(AdventureChart(chart));
    }
    return subjects;
}
