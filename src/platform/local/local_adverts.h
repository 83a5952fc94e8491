#pragma once

#include "platform/adverts.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace platform {

class ServicePump;
class ServiceScreen;
struct ServiceConditions;

/// What both local networks have to show: a few seconds of an advert for one of our own games, which the player may
/// close at any time.
class HouseAdverts {
public:
    static constexpr int kSeconds = 5;

    /// Room for one loaded advert. A load that ends after its slot has gone is dropped.
    struct Slot {
        std::shared_ptr<bool> loaded = std::make_shared<bool>(false);
    };

    HouseAdverts(ServicePump& pump, ServiceScreen& screen, const ServiceConditions& conditions)
        : m_pump(pump), m_screen(screen), m_conditions(conditions) {}

    void Load(const Slot& slot);
    bool IsReady(const Slot& slot) const;
    /// Uses up the slot's advert; does nothing when it has none.
    void Show(const Slot& slot, AdvertKind kind, AdvertEvents events);

    int TimesShown() const { return m_timesShown; }

private:
    void CountDown(int openingId, const std::function<void()>& atEnd);

    ServicePump& m_pump;
    ServiceScreen& m_screen;
    const ServiceConditions& m_conditions;
    int m_timesShown = 0;
};

class LocalPrimaryAdverts : public PrimaryAdverts {
public:
    LocalPrimaryAdverts(ServicePump& pump, ServiceScreen& screen, const ServiceConditions& conditions)
        : m_pump(pump), m_house(pump, screen, conditions) {}

    void Initialize(std::function<void()> done) override;
    std::unique_ptr<Advert> Create(AdvertKind kind, std::string_view adUnit, AdvertEvents events) override;

    int TimesShown() const { return m_house.TimesShown(); }

private:
    ServicePump& m_pump;
    HouseAdverts m_house;
};

class LocalSecondaryAdverts : public SecondaryAdverts {
public:
    LocalSecondaryAdverts(ServicePump& pump, ServiceScreen& screen, const ServiceConditions& conditions)
        : m_house(pump, screen, conditions) {}

    void Subscribe(AdvertKind kind, AdvertEvents events) override { m_events[kind] = std::move(events); }
    void Cache(AdvertKind kind, std::string_view location) override;
    bool Has(AdvertKind kind, std::string_view location) const override;
    void Show(AdvertKind kind, std::string_view location) override;

    int TimesShown() const { return m_house.TimesShown(); }

private:
    HouseAdverts m_house;
    std::map<AdvertKind, AdvertEvents> m_events;
    std::map<std::pair<AdvertKind, std::string>, HouseAdverts::Slot> m_slots;  // by kind and location
};

}  // namespace platform
