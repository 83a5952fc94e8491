#pragma once

#include <string>
#include <vector>

/// One companion's entry in the settings document.
struct CompanionsSettings {
    int m_cooldown = 0;  // in played cards

    // The stamina cost of a use at ability level 0, 1, and 2 or more.
    int m_manacost = 0;
    int m_manacostLeveluped = 0;
    int m_manacostLeveluped2 = 0;

    // Player levels.
    int m_availableAfter = 0;
    int m_firstUpgradeAfter = 0;
    int m_secondUpgradeAfter = 0;

    std::string m_drawName;
    std::string m_onMouseText;
    std::string m_onMouseTextAfterUpgrade;
    std::string m_onMouseTextAfterUpgradeLvl3;
};

/// A land of the valley and the turns it covers, both ends included.
struct LocInfo {
    int m_startTurnId = 0;
    int m_endTurnId = 0;
    int m_locNameId = 0;
    std::string m_iconName;
    std::string m_backName;
};

/// The lands, in document order.
class LocationsInfo {
public:
    void AddInfo(int startId, int endId, int locNameId, std::string iconName, std::string backName);

    /// The first land that covers the turn; null, after an assertion, when none does.
    const LocInfo* GetInfo(int turnId) const;

    std::vector<LocInfo> m_info;
};

/// A coin pack. The purchase service replaces the prices with local ones.
struct StoreOffersInfo {
    int m_idx = 0;
    int m_coins = 0;
    std::string m_price = "1.99$";
    std::string m_sku;
    std::string m_isoCurrencyCode;
    double m_isoPrice = 0.1;
};

/// A level of the debugging run through the tutorials. The hand is counted over the whole game.
struct TutorialTestInfo {
    int m_turnId = 0;
    int m_handId = 0;
};

/// The first level of each obstacle's turn.
std::vector<TutorialTestInfo> DefaultTutorialLevels();
