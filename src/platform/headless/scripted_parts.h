/*
 * Implements input, clock, store and system in memory, without touching the machine. A test writes
 * the public fields or calls `Push` and `Advance`, the game reads the same state through the
 * interfaces, and what the game did can be read back from fields such as `flushed` and
 * `openedLinks`.
 */
#pragma once

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/links.h"
#include "platform/system.h"

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <vector>

/// The small parts of the headless device. Their state is public: a test sets what the game should find.
namespace platform {

class ScriptedInput : public Input {
public:
    void Push(InputEvent event) { events.push_back(event); }

    std::optional<InputEvent> Poll() override {
        if (events.empty())
            return std::nullopt;
        // Copied before the pop, which destroys the element in the queue.
        const InputEvent event = events.front();
        events.pop_front();
        return event;
    }
    // Not derived from the queued events: a test that pushes touches sets the count itself.
    int TouchCount() const override { return touchCount; }

    std::deque<InputEvent> events;
    int touchCount = 0;
};

/// Stands still until it is moved. Every run starts at the same moment.
class VirtualClock : public Clock {
public:
    static constexpr std::int64_t kStart = kUnixEpochMilliseconds + 1'750'000'000'000;

    void Advance(double seconds) { m_seconds += seconds; }

    // Rounds the running total rather than each step, so small steps are not lost: three advances
    // of 0.0004 seconds give 1 millisecond, not 0.
    std::int64_t NowMilliseconds() const override { return kStart + std::llround(m_seconds * 1000); }

private:
    double m_seconds = 0;
};

// `Set` changes only `values`, and `Flush` copies them to `flushed`, so the difference between the
// two is what a kill could lose.
class MemoryStore : public KeyValueStore {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    std::optional<std::string> Get(std::string_view key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(std::string_view key, std::string value) override { values[std::string(key)] = std::move(value); }
    // A failed flush leaves both maps as they were, so the next one that succeeds also stores the
    // earlier changes.
    bool Flush() override {
        if (!flushFails)
            flushed = values;
        return !flushFails;
    }

    Values values;
    Values flushed;  // all that is sure to survive a kill
    bool flushFails = false;
};

class ScriptedSystem : public System {
public:
    std::string Language() const override { return language; }
    void EnableGyroscope() override { gyroscopeEnabled = true; }
    // Whatever a test puts in `attitude` stays hidden until the game enables the gyroscope.
    Attitude GyroscopeAttitude() const override { return gyroscopeEnabled ? attitude : Attitude{}; }
    bool IsInternetReachable() const override { return internetReachable; }
    std::string ApplicationId() const override { return applicationId; }
    std::string ApplicationVersion() const override { return applicationVersion; }
    std::string DataFolder() const override { return dataFolder; }
    std::string OldSaveFolder() const override { return oldSaveFolder; }
    // Applies the shared link rule, and a refused address is not recorded.
    bool OpenLink(std::string_view address) override {
        if (!IsOpenableLink(address))
            return false;
        openedLinks.emplace_back(address);
        return true;
    }

    std::string language = "en";
    bool gyroscopeEnabled = false;
    Attitude attitude;
    bool internetReachable = true;
    // `HeadlessDevice` fills this and the next three fields in its constructor.
    std::string applicationId;
    std::string applicationVersion;
    std::string dataFolder;
    std::string oldSaveFolder;
    std::vector<std::string> openedLinks;
};

}  // namespace platform
