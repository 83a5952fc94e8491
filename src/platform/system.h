#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A rotation as a unit quaternion; the default is no rotation.
struct Attitude {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};

/// The small things that the game asks of the operating system.
class System {
public:
    virtual ~System() = default;

    /// The player's language as a lower-case ISO 639 code ("en", "ru").
    virtual std::string Language() const = 0;

    virtual void EnableGyroscope() = 0;
    /// No rotation on a device without a gyroscope.
    virtual Attitude GyroscopeAttitude() const = 0;

    virtual bool IsInternetReachable() const = 0;

    virtual std::string ApplicationId() const = 0;
    virtual std::string ApplicationVersion() const = 0;

    /// Where the game may keep files of its own.
    virtual std::string DataFolder() const = 0;
    /// Where the previous version of the game kept its save.
    virtual std::string OldSaveFolder() const = 0;

    /// Opens a web or store address outside the game. Any other address, and an empty one, opens nothing and gives
    /// false.
    virtual bool OpenLink(std::string_view address) = 0;
};

}  // namespace platform
