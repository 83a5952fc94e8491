#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

class Assets;

/// The values that belong to a build rather than to the game, from assets/configuration.xml. Never log the keys.
struct Configuration {
    struct StorePage {
        std::string mainStore;
        std::string secondStore;
    };

    std::string applicationId;

    bool debugMode = false;
    bool portalBuild = false;

    std::string analyticsApplicationKey;
    std::string analyticsSecretKey;

    std::string interstitialAdUnit;
    std::string rewardedAdUnit;

    std::string privacyPolicyAddress;
    std::map<std::string, StorePage, std::less<>> storePages;  // by game: "mirevale" and the maker's others

    std::string oldSaveFolder;  // as written in the file; `System::OldSaveFolder` resolves it
    std::uint8_t oldSaveKey = 0;

    /// Throws `std::runtime_error` when the file is missing or malformed.
    static Configuration Load(const Assets& assets);
};

}  // namespace platform
