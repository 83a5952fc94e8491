#pragma once

#include <string_view>

/// The one way to the analytics service. The first report starts the client; the second store's build sends nothing.
namespace AnalyticsBridge {

/// Forgets that the client was started, for a new launch.
void Reset();

void CustomEvent(std::string_view eventName);
void CustomEventWithParams(std::string_view eventName, std::string_view ParamName, std::string_view ParamValue);
void ReportHeartsCoinsAndAbCount();
void SetCustomProperty(std::string_view propertyName, std::string_view propertyVal);
void SetUserLevel(int linearLevel);
void LevelUp(int currentLevel);
void StartProgressionEvent(int turnId, int handId);
/// Also sends `Globals.gSpendItemsInLevel`, and clears it whether or not reporting is on.
void EndProgressionEvent(int turnId, int handId, bool success, int starsCount, bool isGolemHand);
void RealPayment(float inAppPrice, std::string_view inAppName, std::string_view isoCode,
                 std::string_view transactionId);
void InAppPurchase(std::string_view purchaseName, int cost);
void StartTutorialStep(int tutorialStep);

}  // namespace AnalyticsBridge
