/*
 * Works out when the machine started and adds the time since then to tell the time. The start is
 * stored with the boot's id, so later runs in the same boot reuse it, and changing the device's
 * clock in between has no effect.
 */
#include "platform/posix/boot_clock.h"

#include "platform/key_value_store.h"

#include <ctime>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr std::string_view kBootKey = "clock_boot";  // the boot's id, a blank and its time

std::int64_t Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

}  // namespace

BootClock::Machine BootClock::Machine::Real() {
    Machine machine{.sinceBootMs = [] { return Milliseconds(CLOCK_BOOTTIME); },
                    .deviceUnixTimeMs = [] { return Milliseconds(CLOCK_REALTIME); }};
    std::ifstream("/proc/sys/kernel/random/boot_id") >> machine.bootId;
    return machine;
}

BootClock::BootClock(KeyValueStore& store, Machine machine) : m_machine(std::move(machine)) {
    std::string knownBoot;
    // An empty boot id never matches: the stored line then begins with a blank, the time is read
    // as the id, and reading the time fails. The start is then worked out afresh.
    if (std::istringstream(store.Get(kBootKey).value_or("")) >> knownBoot >> m_bootTime &&
        knownBoot == m_machine.bootId)
        return;
    // If the device says 1,000,000 ms and the machine has run for 400,000, it started at 600,000
    // after the epoch; 5,000 ms later the clock gives 605,000.
    m_bootTime = kUnixEpochMilliseconds + m_machine.deviceUnixTimeMs() - m_machine.sinceBootMs();
    store.Set(kBootKey, m_machine.bootId + ' ' + std::to_string(m_bootTime));
}

}  // namespace platform
