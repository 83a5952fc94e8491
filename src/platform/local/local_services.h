#pragma once

#include "platform/local/local_analytics.h"
#include "platform/local/local_social.h"
#include "platform/local/offline_services.h"
#include "platform/service_pump.h"

#include <filesystem>

namespace platform {

/// The services of one run of the game, the same on the real device and the headless one.
struct LocalServices {
    LocalServices(const std::filesystem::path& dataFolder, const Clock& clock) : analytics(dataFolder, clock) {}

    ServicePump pump;
    OfflinePurchases purchases{pump};
    OfflineAdverts primaryAdverts{pump};
    OfflineAdverts secondaryAdverts{pump};
    LocalAnalytics analytics;
    LocalSocial social{pump};
};

}  // namespace platform
