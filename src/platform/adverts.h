#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

enum class AdvertKind { INTERSTITIAL, REWARDED };

/// What an advert reports, on later frames and in this order. Any of them may be left empty.
struct AdvertEvents {
    std::function<void()> opened;
    std::function<void()> earned;  // only a rewarded advert that was watched to the end
    std::function<void()> closed;
};

/// The main build's network: each advert is an object, made for an ad unit and shown once.
class PrimaryAdverts {
public:
    class Advert {
    public:
        virtual ~Advert() = default;

        virtual void Load() = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
    };

    virtual ~PrimaryAdverts() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<Advert> Create(AdvertKind kind, std::string_view adUnit, AdvertEvents events) = 0;
};

/// The second-store build's network: adverts are cached and shown at named locations.
class SecondaryAdverts {
public:
    virtual ~SecondaryAdverts() = default;

    virtual void Subscribe(AdvertKind kind, AdvertEvents events) = 0;
    virtual void Cache(AdvertKind kind, std::string_view location) = 0;
    virtual bool Has(AdvertKind kind, std::string_view location) const = 0;
    virtual void Show(AdvertKind kind, std::string_view location) = 0;
};

}  // namespace platform
