#pragma once

#include <functional>
#include <vector>

namespace platform {

/// Carries the services' answers to a later frame, so that none arrives inside the call that asked.
class ServicePump {
public:
    /// Runs `answer` in the first later `Pump` by which `delaySeconds` have passed.
    void Post(std::function<void()> answer, float delaySeconds = 0);

    /// The engine calls this once a frame, with the unscaled frame time. If an answer throws, the others are kept.
    void Pump(float seconds);

private:
    struct Pending {
        std::function<void()> answer;
        double dueAt = 0;
        long postedInFrame = 0;
    };

    std::vector<Pending> m_pending;
    double m_time = 0;
    long m_frame = 0;
};

}  // namespace platform
