/*
 * Turns configuration.xml, read through the assets, into a `Configuration`. A missing file or
 * malformed XML ends in an exception, but a missing element or attribute does not: it leaves an
 * empty string, false or 0.
 */
#include "platform/configuration.h"

#include "platform/assets.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace platform {

Configuration Configuration::Load(const Assets& assets) {
    constexpr std::string_view kFile = "configuration.xml";
    const auto text = assets.Read(kFile);
    if (!text)
        throw std::runtime_error(fmt::format("the game's assets are missing: there is no {}", kFile));
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text->data(), text->size()); !result) {
        const auto line = 1 + std::count(text->begin(), text->begin() + result.offset, '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", kFile, line, result.description()));
    }
    const pugi::xml_node root = document.document_element();
    // pugixml answers a failed lookup with a null handle that can be asked further, so no step of
    // this chain needs a check.
    const auto value = [&](const char* element, const char* name) { return root.child(element).attribute(name); };

    // Values are copied or converted here because the text that pugixml hands out belongs to
    // `document` and goes with it.
    Configuration configuration{
        .applicationId = value("application", "id").value(),
        .debugMode = value("application", "debug-mode").as_bool(),
        .portalBuild = value("application", "portal-build").as_bool(),
        .analyticsApplicationKey = value("analytics", "application-key").value(),
        .analyticsSecretKey = value("analytics", "secret-key").value(),
        .interstitialAdUnit = value("adverts", "interstitial-unit").value(),
        .rewardedAdUnit = value("adverts", "rewarded-unit").value(),
        .privacyPolicyAddress = value("privacy-policy", "address").value(),
        .oldSaveFolder = value("old-save", "folder").value(),
        .oldSaveKey = static_cast<std::uint8_t>(value("old-save", "key").as_uint()),
    };
    // A second page for the same game replaces the first.
    for (const pugi::xml_node page : root.children("store-page"))
        configuration.storePages[page.attribute("game").value()] = {page.attribute("main-store").value(),
                                                                    page.attribute("second-store").value()};
    return configuration;
}

}  // namespace platform
