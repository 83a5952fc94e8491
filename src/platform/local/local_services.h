#pragma once

#include "platform/local/local_adverts.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_purchases.h"
#include "platform/local/local_social.h"
#include "platform/local/service_conditions.h"
#include "platform/service_pump.h"
#include "platform/service_screen.h"

#include <filesystem>

namespace platform {

/// The services of one run of the game, the same on the real device and the headless one.
struct LocalServices {
    LocalServices(const std::filesystem::path& dataFolder, const Clock& clock, KeyValueStore& store,
                  const ServiceConditions& conditions)
        : purchases(pump, screen, store, clock, conditions), primaryAdverts(pump, screen, conditions),
          secondaryAdverts(pump, screen, conditions), analytics(dataFolder, clock) {}

    ServicePump pump;
    ServiceScreen screen;
    LocalPurchases purchases;
    LocalPrimaryAdverts primaryAdverts;
    LocalSecondaryAdverts secondaryAdverts;
    LocalAnalytics analytics;
    LocalSocial social{pump};
};

}  // namespace platform
