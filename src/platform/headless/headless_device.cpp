/*
 * Puts the headless device together: the constructor stacks the asset folders, loads the
 * configuration from them and copies parts of it into the scripted system. It then calls
 * `Restart`, so the first run and later ones get their services in the same way.
 */
#include "platform/headless/headless_device.h"

namespace platform {
namespace {

std::vector<std::filesystem::path> AssetFolders(const HeadlessOptions& options) {
    std::vector<std::filesystem::path> folders(options.overlays.begin(), options.overlays.end());
    if (options.testAssets)
        for (const auto& folder : FolderAssets::TestFolders())
            folders.push_back(folder);
    for (const auto& folder : FolderAssets::GameFolders())
        folders.push_back(folder);
    return folders;
}

}  // namespace

// Members are built in the order of their declaration, and loading the configuration reads
// `assets`, which must therefore stay declared before it.
HeadlessDevice::HeadlessDevice(const HeadlessOptions& options)
    : assets(AssetFolders(options)), configuration(Configuration::Load(assets)), screen(options.screen),
      audio(assets, clock), m_typesetter(assets) {
    system.language = options.language;
    system.applicationId = configuration.applicationId;
    system.applicationVersion = MIREVALE_VERSION;
    system.dataFolder = m_dataFolder.path();
    system.oldSaveFolder = m_dataFolder.path() / configuration.oldSaveFolder;
    Restart();
}

void HeadlessDevice::Restart() {
    input.events.clear();
    audio.StopAll();
    screen.SetDefaultCursor();
    m_services = std::make_unique<LocalServices>(m_dataFolder.path(), clock, store, serviceConditions);
    // `Device` holds references into the services, so it must be made anew whenever they are
    // replaced.
    m_device.emplace(Device{screen, input, audio, assets, m_images, m_typesetter, store, clock, system, configuration,
                            m_services->pump, m_services->screen, m_services->purchases, m_services->primaryAdverts,
                            m_services->secondaryAdverts, m_services->analytics, m_services->social});
}

}  // namespace platform
