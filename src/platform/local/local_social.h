#pragma once

#include "platform/service_pump.h"
#include "platform/social.h"

#include <utility>

namespace platform {

/// A social SDK with no network behind it: it starts, says so, and never covers the game.
class LocalSocial : public Social {
public:
    explicit LocalSocial(ServicePump& pump) : m_pump(pump) {}

    bool IsInitialized() const override { return m_initialized; }

    void Initialize(std::function<void()> done, std::function<void(bool)>) override {
        m_pump.Post([this, answer = std::move(done)] {
            m_initialized = true;
            answer();
        });
    }

    void ActivateApp() override {}

private:
    ServicePump& m_pump;
    bool m_initialized = false;
};

}  // namespace platform
