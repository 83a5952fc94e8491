#pragma once

#include "platform/clock.h"

#include <functional>
#include <string>

namespace platform {

class KeyValueStore;

/// Counts from the machine's start-up, which no setting can move. The device's clock is asked once a boot, to learn
/// when that start-up was; the answer is kept in the store for later runs of the game.
class BootClock : public Clock {
public:
    struct Machine {
        std::string bootId;                              // empty when unknown
        std::function<std::int64_t()> sinceBootMs;       // suspended time included
        std::function<std::int64_t()> deviceUnixTimeMs;  // as the player has set it

        static Machine Real();
    };

    BootClock(KeyValueStore& store, Machine machine);

    std::int64_t NowMilliseconds() const override { return m_bootTime + m_machine.sinceBootMs(); }

private:
    Machine m_machine;
    std::int64_t m_bootTime = 0;
};

}  // namespace platform
