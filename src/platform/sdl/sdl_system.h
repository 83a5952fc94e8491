#pragma once

#include "platform/system.h"

#include <filesystem>

namespace platform {

struct Configuration;

/// A desktop computer, which has no gyroscope.
class SdlSystem : public System {
public:
    SdlSystem(const Configuration& configuration, std::filesystem::path dataFolder)
        : m_configuration(configuration), m_dataFolder(std::move(dataFolder)) {}

    /// The player's own data folder. Throws `std::runtime_error` when there is none.
    static std::filesystem::path DefaultDataFolder();

    std::string Language() const override;
    void EnableGyroscope() override {}
    Attitude GyroscopeAttitude() const override { return {}; }
    bool IsInternetReachable() const override;
    std::string ApplicationId() const override;
    std::string ApplicationVersion() const override;
    std::string DataFolder() const override { return m_dataFolder; }
    std::string OldSaveFolder() const override;
    bool OpenLink(std::string_view address) override;

private:
    const Configuration& m_configuration;
    std::filesystem::path m_dataFolder;
};

}  // namespace platform
