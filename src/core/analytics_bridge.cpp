/*
 * Passes game events on to the platform's analytics client. Every report goes through `Init()`,
 * which gives null when `Globals.gAmazonBuild` is set, so that the report is dropped, and
 * otherwise initialises the client on first use. The only state kept here is `m_inited`; after
 * `Reset()` the next report initialises the client again. Reports with coins and hearts read them
 * from `Profile()`, so they need the application object and its loaded profile.
 */
#include "core/analytics_bridge.h"

#include "core/core.h"
#include "platform/analytics.h"
#include "platform/configuration.h"
#include "platform/device.h"

#include <string>
#include <utility>

namespace AnalyticsBridge {
namespace {

bool m_inited = false;

/// The client, started if need be; null when reporting is off.
platform::Analytics* Init() {
    // `GameApp::Init` sets this flag at its very start. A report made before that would start the
    // client in any build.
    if (Globals.gAmazonBuild) {
        return nullptr;
    }
    platform::Device& device = engine::Device();
    if (!m_inited) {
        m_inited = true;
        device.analytics.Initialize(device.configuration.analyticsApplicationKey,
                                    device.configuration.analyticsSecretKey);
    }
    return &device.analytics;
}

void SendEvent(std::string_view name, const platform::Analytics::Parameters& parameters) {
    if (auto* client = Init()) {
        client->CustomEvent(name, parameters);
    }
}

std::string Location(int turnId, int handId) {
    return Format("{0}_{1}", turnId, handId);
}

}  // namespace

void Reset() {
    m_inited = false;
}

void CustomEvent(std::string_view eventName) {
    SendEvent(eventName, {});
}

void CustomEventWithParams(std::string_view eventName, std::string_view ParamName, std::string_view ParamValue) {
    SendEvent(eventName, {{std::string(ParamName), std::string(ParamValue)}});
}

void ReportHeartsCoinsAndAbCount() {
    // The parameters are built before `SendEvent` asks for the client, so the profile is read even
    // when nothing is sent.
    SendEvent("inventory_count", {{"coins", Profile().m_coins}, {"hearts", Profile().m_hearts}});
}

void SetCustomProperty(std::string_view propertyName, std::string_view propertyVal) {
    if (auto* client = Init()) {
        client->SetUserProperty(propertyName, propertyVal);
    }
}

void SetUserLevel(int linearLevel) {
    if (auto* client = Init()) {
        client->SetCurrentLevel(linearLevel);
    }
}

void LevelUp(int currentLevel) {
    if (auto* client = Init()) {
        client->LevelUp(currentLevel, {{"coins", Profile().m_coins}, {"hearts", Profile().m_hearts}});
    }
}

void StartProgressionEvent(int turnId, int handId) {
    if (auto* client = Init()) {
        client->StartProgression(Location(turnId, handId));
    }
}

void EndProgressionEvent(int turnId, int handId, bool success, int starsCount, bool isGolemHand) {
    // Taken outside the client check; otherwise items spent in this level would stay in the list
    // and be added to those of a later one.
    const auto spent = std::exchange(Globals.gSpendItemsInLevel, {});
    if (auto* client = Init()) {
        // Turn 3, hand 7 gives "3_7", and "3_7_golem" for a golem hand.
        client->EndProgression(Location(turnId, handId) + (isGolemHand ? "_golem" : ""),
                               {.success = success, .earned = {{"stars", starsCount}}, .spent = spent});
    }
}

void RealPayment(float inAppPrice, std::string_view inAppName, std::string_view isoCode,
                 std::string_view transactionId) {
    if (auto* client = Init()) {
        client->RealPayment(transactionId, inAppPrice, inAppName, isoCode);
    }
}

void InAppPurchase(std::string_view purchaseName, int cost) {
    if (auto* client = Init()) {
        client->InAppPurchase(purchaseName, purchaseName, 1, cost, "coins");
    }
}

void StartTutorialStep(int tutorialStep) {
    constexpr int kFirstStep = 1, kLastStep = 6;
    constexpr int kTutorialStarted = -1, kTutorialFinished = -2;
    if (auto* client = Init()) {
        // The first and last steps send two reports, the marker first: step 1 sends -1 and then 1,
        // step 6 sends -2 and then 6. Steps 2 to 5 send just their own number.
        if (tutorialStep == kFirstStep || tutorialStep == kLastStep) {
            client->TutorialStep(tutorialStep == kFirstStep ? kTutorialStarted : kTutorialFinished);
        }
        client->TutorialStep(tutorialStep);
    }
}

}  // namespace AnalyticsBridge
