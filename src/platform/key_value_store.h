#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Strings that outlive the run.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;

    /// Returns at once; the value reaches the disk shortly after, and the newest wins.
    virtual void Set(std::string_view key, std::string value) = 0;

    /// Waits until everything set is safely on the disk: for focus loss, quitting and purchases.
    /// False when the disk refused; nothing stored earlier is lost then, and the write is tried again.
    virtual bool Flush() = 0;
};

}  // namespace platform
