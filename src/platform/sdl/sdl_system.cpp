/*
 * Answers the game's questions about a desktop machine: SDL gives the data folder, the preferred
 * locales and the opening of links, the environment comes first for the language, and the list of
 * network interfaces tells whether a network is up. Nothing is cached, so each call asks again.
 * The configuration is held by reference and must outlive the object.
 */
#include "platform/sdl/sdl_system.h"

#include "platform/configuration.h"
#include "platform/links.h"
#include "platform/sdl/sdl_handles.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr const char* kFallbackLanguage = "en";

/// Memory that SDL handed over.
template <typename T>
auto Owned(T* memory) {
    return std::unique_ptr<T, void (*)(void*)>(memory, SDL_free);
}

/// "de" of "de_AT.UTF-8"; "C" and "POSIX" name no language.
std::string LanguageOf(std::string_view locale) {
    // Without any other character the search gives npos and the whole text is kept, so "ru" stays
    // "ru". "C.UTF-8" stops at 0, which leaves nothing and gives "en".
    const std::string_view language = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    return std::string(language.empty() ? kFallbackLanguage : language);
}

}  // namespace

std::filesystem::path SdlSystem::DefaultDataFolder() {
    const auto folder = Owned(SDL_GetPrefPath(nullptr, "mirevale"));
    if (!folder)
        ThrowSdlError("there is no folder to save in");
    return folder.get();
}

std::string SdlSystem::Language() const {
    // The first variable that is set and not empty decides, even if it names no language: LC_ALL=C
    // gives "en" although LANG may be "de_DE".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOf(locale);
    const auto preferred = Owned(SDL_GetPreferredLocales());
    return preferred && preferred->language ? LanguageOf(preferred->language) : kFallbackLanguage;
}

/// Whether any network is up; nothing is sent to find out.
bool SdlSystem::IsInternetReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // Comparing both masked bits with one of them asks for a running interface that is not the
        // loopback.
        const bool isUp = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        // An interface without an address has a null ifa_addr.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        reachable = reachable || (isUp && (family == AF_INET || family == AF_INET6));
    }
    freeifaddrs(first);
    return reachable;
}

std::string SdlSystem::ApplicationId() const {
    return m_configuration.applicationId;
}

std::string SdlSystem::ApplicationVersion() const {
    return MIREVALE_VERSION;
}

std::string SdlSystem::OldSaveFolder() const {
    return m_dataFolder / m_configuration.oldSaveFolder;
}

// The address is checked before SDL sees it, and copied because a view need not end in a zero.
bool SdlSystem::OpenLink(std::string_view address) {
    // SDL passes the address as one argument of the desktop's opener; no shell reads it.
    return IsOpenableLink(address) && SDL_OpenURL(std::string(address).c_str()) == 0;
}

}  // namespace platform
