/*
 * Plays the part of two advert networks with house adverts on the service screen. Loading marks a
 * slot as full after a delay, and showing empties it, opens the advert and starts a countdown that
 * ticks once a second. Callbacks go through the pump instead of being called on the spot, and
 * `ServiceConditions` decides whether loads fail, adverts are withheld or they close early.
 */
#include "platform/local/local_adverts.h"

#include "platform/local/service_conditions.h"
#include "platform/service_pump.h"
#include "platform/service_screen.h"

namespace platform {
namespace {

using Adverts = ServiceConditions::Adverts;

class PrimaryAdvert : public PrimaryAdverts::Advert {
public:
    PrimaryAdvert(HouseAdverts& house, AdvertKind kind, AdvertEvents events)
        : m_house(house), m_kind(kind), m_events(std::move(events)) {}

    void Load() override { m_house.Load(m_slot); }
    bool IsLoaded() const override { return m_house.IsReady(m_slot); }
    // Hands over a copy of the events, so the same advert can be loaded and shown again.
    void Show() override { m_house.Show(m_slot, m_kind, m_events); }

private:
    HouseAdverts& m_house;
    AdvertKind m_kind;
    AdvertEvents m_events;
    HouseAdverts::Slot m_slot;
};

}  // namespace

void HouseAdverts::Load(const Slot& slot) {
    // The weak pointer lets the slot go while the load is waiting. Failure is judged when the load
    // ends, not when it is asked for, and a failed load also empties a slot that was full.
    m_pump.Post(
        [this, waiting = std::weak_ptr(slot.loaded)] {
            if (const std::shared_ptr<bool> loaded = waiting.lock())
                *loaded = m_conditions.adverts != Adverts::FAILING;
        },
        m_conditions.advertLoadSeconds);
}

bool HouseAdverts::IsReady(const Slot& slot) const {
    // Being unavailable only hides a loaded advert: the slot stays full and is ready again once
    // the condition changes.
    return *slot.loaded && m_conditions.adverts != Adverts::UNAVAILABLE;
}

void HouseAdverts::Show(const Slot& slot, AdvertKind kind, AdvertEvents events) {
    if (!IsReady(slot))
        return;
    *slot.loaded = false;
    m_screen.Open(ServiceScreen::HouseAdvert{.campaign = m_timesShown++, .secondsLeft = kSeconds},
                  [this, closed = std::move(events.closed)](bool /*confirmed*/) { m_pump.Post(closed); });
    m_pump.Post(std::move(events.opened));
    // Only a rewarded advert passes on `earned`, which is posted when the countdown runs out.
    CountDown(m_screen.OpeningId(), kind == AdvertKind::REWARDED ? events.earned : nullptr);
}

void HouseAdverts::CountDown(int openingId, const std::function<void()>& atEnd) {
    // Each tick posts the next. From 5 seconds, four ticks leave 4, 3, 2 and 1, and the fifth
    // reaches 0 and posts `atEnd`; the advert is not closed by that.
    const auto tick = [this, openingId, atEnd] {
        // A changed id ends the chain, so an old countdown cannot shorten a later advert or earn
        // its reward.
        if (m_screen.OpeningId() != openingId)
            return;
        if (m_conditions.adverts == Adverts::CLOSING_EARLY)
            m_screen.Close(false);
        else if (--m_screen.Get<ServiceScreen::HouseAdvert>()->secondsLeft > 0)
            CountDown(openingId, atEnd);
        else
            m_pump.Post(atEnd);
    };
    m_pump.Post(tick, 1);
}

void LocalPrimaryAdverts::Initialize(std::function<void()> done) {
    m_pump.Post(std::move(done));
}

std::unique_ptr<PrimaryAdverts::Advert> LocalPrimaryAdverts::Create(AdvertKind kind, std::string_view /*adUnit*/,
                                                                    AdvertEvents events) {
    return std::make_unique<PrimaryAdvert>(m_house, kind, std::move(events));
}

void LocalSecondaryAdverts::Cache(AdvertKind kind, std::string_view location) {
    m_house.Load(m_slots[{kind, std::string(location)}]);
}

bool LocalSecondaryAdverts::Has(AdvertKind kind, std::string_view location) const {
    // Uses `find` because asking about a location must not create a slot for it.
    const auto found = m_slots.find({kind, std::string(location)});
    return found != m_slots.end() && m_house.IsReady(found->second);
}

void LocalSecondaryAdverts::Show(AdvertKind kind, std::string_view location) {
    m_house.Show(m_slots[{kind, std::string(location)}], kind, m_events[kind]);
}

}  // namespace platform
