/*
 * Looks the game up in the configuration's store pages and opens the second store's link when
 * `gAmazonBuild` is set, the main store's otherwise.
 */
#include "economy/promotion/store_pages.h"

#include "core/globals.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/system.h"

void OpenStorePage(std::string_view game) {
    const auto& pages = engine::Device().configuration.storePages;
    if (const auto page = pages.find(game); page != pages.end()) {
        engine::Device().system.OpenLink(Globals.gAmazonBuild ? page->second.secondStore : page->second.mainStore);
    }
}
