#pragma once

#include "core/ordered_map.h"
#include "core/played_level_info.h"
#include "core/settings/random_prob.h"
#include "core/settings/settings_records.h"
#include "engine/prelude.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Dialog;
class GameApp;

/// The settings of the whole process, and the state that travels from one scene to the next.
///
/// There is one, `Globals`, which `LaunchGame` makes anew. Long countdowns are doubles: a float that holds a day loses
/// a good part of each frame's time.
struct GlobalState {
    Ref<GameApp> gGameApp;  // set halfway through start-up, before the profile loads
    Random gRand;

    // Screen
    int gDefaultGameWidth = 1920;
    int gDefaultGameHeight = 1080;
    int gGameWidth = 1920;  // follows the screen's shape
    int gGameHeight = 1080;
    int gCameraSize = 540;
    float gNoneWideScaleCoeff = 1;  // below 1 on screens narrower than 16:10
    float gLowResScale = 1;
    float gBackCoeffFromClassic = 1.4f;
    Vec2 gGyroVector;

    // Hearts and timers, in seconds
    int gMaxHeartsCount = 5;
    double gTimeToRegenerateHeart = 1800;
    double gCurrentTimeToRegenerateHeart = 0;
    bool gNeedUpdateHeartsTimer = true;
    double gUnlimitedHeartsTime = 0;
    double gDeltaTimeFromLastSave = 0;
    std::int64_t gLostFocusTime = 0;  // milliseconds on the cheat-resistant clock
    double gDeltaTimeFromLostFocus = 0;
    float gFreeSpinChargeTime = 86400;
    float gTimeToLockUndo = 0;

    // Prices and rules
    int gPriceForPurchaseFiveCards = 30;
    std::vector<int> gBuyCardsPrice{50, 75, 100, 125, 150, 175};
    int gMinComboCount = 5;
    int gBaseCountForForce = 3;  // draws before the deck turns up a fitting card
    int gLastTurnOnUpdate = 169;
    int gLowLimitCoinfForOfferValue = 100;
    int gCountToForceAds = 1;
    int gVeiwAdCountIdx = 0;  // step of the advert panel's coin reward
    int gCardSetId = 1;
    int gBackSetId = 1;

    // Tables, filled at start-up
    OrderedMap<std::string, CompanionsSettings> gCompanionsSettings;
    LocationsInfo gLocationsInfo;
    OrderedMap<int, int> gLocksSettings;   // turn -> stars needed
    std::map<int, int> gStaminaByLevelUp;  // player level -> stamina cap
    std::map<int, int> gStarsByLevelUp;    // player level -> stars needed
    std::map<int, RandomProb> gFindResProbByLevelUp;
    std::vector<int> gStar1Coeff;  // percent of a layout's cards, by player level
    std::vector<int> gStar2Coeff;
    std::map<int, std::string> gCharactersDialogsInfo;
    OrderedMap<std::string, StoreOffersInfo> gCoinsOffersInfo;  // by product id
    std::vector<Sprite> gCausticSprites;

    // Handed from scene to scene
    int gClickedTurnId = -1;
    int gClickedHandId = -1;
    std::optional<PlayedLevelInfo> gLastPlayedLevelInfo;
    int gLastPlayedLevelNewStar = 0;  // still to fly to the top bar
    int gLastTurnStar = -1;           // the turn whose icon must show its new state
    bool gNeedShowRateDlg = false;
    bool gNeedMoveAvatarToNextTurn = false;
    bool gWasOpenedMoreGamesDlg = false;
    bool gNeedUpgradeStr = false;  // the next level-up dialog tells of an upgrade
    bool gNeedGenerateTrueCard = false;
    std::vector<Ref<Dialog>> gLastOpenDialogs;  // hidden under a newer one, the last hidden on top
    std::vector<Ref<Node>> gSavedMapParts;
    std::vector<std::string> gDeck;  // the shared deck that a level deals from, next card first
    // What the deal has done with the cards of the shared deck
    std::set<std::string, std::less<>> gDealtCards;  // put on the table, in the deck or on the pile
    std::vector<std::string> gThrownAwayCards;       // taken and dropped before anyone saw them, not dealt since
    std::set<std::string, std::less<>> gShownCards;  // shown face up at least once
    std::map<std::string, int> gSpendItemsInLevel;
    Ref<AudioSource> gPlayedLoopedLockerSound;
    Ref<Node> gTipsBack;
    std::map<std::string, bool, std::less<>> gFileExistInResources;

    // Telling a drag of the map from a click on a turn icon
    float gMouseDownTime = 0;
    bool gNeedSkipClickOnTurnIcon = false;
    bool gWasMouseUpOnTurnIcon = false;

    // Switches
    bool gDebugMode = false;
    bool gPortalBuild = false;
    bool gAmazonBuild = false;  // the second store's build
    bool gNeedPlayMusic = true;
    bool gNeedPlaySounds = true;
    bool gRealPurchasesWasInitialized = false;
    bool gNeedSkipFirstFullScreenWeb = true;
    std::string gCurrentLangPostfix = "_en";

    // Forced tutorials of the companions' buttons
    bool gNeedKnightButtonTutorial = false;
    bool gNeedArcherButtonTutorial = false;
    bool gNeedBeduinButtonTutorial = false;
    bool gNeedDwarfButtonTutorial = false;
    bool gNeedTritonButtonTutorial = false;

    // Debugging: cheats and editor buttons
    bool gCheatMode = false;  // any card fits
    bool gNotCooldown = false;
    bool gNeedEditorButtonsAndTestAd = false;
    std::string gForceLvlXml;  // a level file to load once, in place of the chosen one
    Ref<Node> gEditorButtonsContainer;
    Ref<Button> gCheatButton;
    Ref<Button> gPassTurnButton;
    Ref<Button> gPassLevelButton;
    Ref<Button> gLoseLevelButton;
    Ref<Button> gTestLevelButton;
    Ref<Button> gPassAllButton;

    // Debugging: the level testers
    bool gTestMode = false;
    bool gFinalTestMode = false;
    bool gTutorialTestStarted = false;
    int gDefaultTestCount = 200;
    int gDefaultFinalTestCount = 2;
    int gTestCount = 2;
    int gWinTestCount = 0;
    int gLoseTestCount = 0;
    int gTutorialTestCount = 0;
    std::vector<std::string> gTestLevelInfo;
    std::vector<int> gTestCardsLeftCount;
    std::vector<int> gTestStarsCollectedCount;
    std::vector<int> gTestScoresCountForGolem;
    std::vector<TutorialTestInfo> gTutorialLevels = DefaultTutorialLevels();
};

extern GlobalState Globals;
