#pragma once

#include <cstdint>

namespace platform {

/// The cheat-resistant clock: setting the device's clock does not move it within one boot, and it runs on while the
/// device is suspended.
class Clock {
public:
    /// What `NowMilliseconds` gives at the start of 1970.
    static constexpr std::int64_t kUnixEpochMilliseconds = 62'135'596'800'000;

    virtual ~Clock() = default;

    /// Since midnight (UTC) of 1 January of year 1, as the profile's time stamp counts.
    virtual std::int64_t NowMilliseconds() const = 0;
};

}  // namespace platform
