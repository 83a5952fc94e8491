#pragma once

#include <functional>

namespace platform {

/// The social network's SDK.
class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;

    /// `done` runs on a later frame, whether or not the start succeeded. `onHideGame` runs whenever the SDK's own
    /// screen covers (false) or uncovers (true) the game.
    virtual void Initialize(std::function<void()> done, std::function<void(bool isGameShown)> onHideGame) = 0;

    virtual void ActivateApp() = 0;
};

}  // namespace platform
