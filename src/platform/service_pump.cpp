/*
 * Keeps a queue of callbacks; each Pump moves the clock on and runs those that are due, in the
 * order of posting.
 */
#include "platform/service_pump.h"

#include <algorithm>
#include <utility>

namespace platform {

void ServicePump::Post(std::function<void()> answer, float delaySeconds) {
    if (answer)
        m_pending.push_back({std::move(answer), m_time + static_cast<double>(delaySeconds), m_frame});
}

void ServicePump::Pump(float seconds) {
    m_time += static_cast<double>(seconds);
    ++m_frame;
    // An answer posted during this Pump bears the current frame and has to wait for the next.
    const auto isDue = [this](const Pending& each) { return each.postedInFrame < m_frame && each.dueAt <= m_time; };
    while (true) {
        const auto next = std::find_if(m_pending.begin(), m_pending.end(), isDue);
        if (next == m_pending.end())
            return;
        // The entry leaves the queue before it runs, because the answer may Post and so move the
        // vector's elements.
        const auto answer = std::move(next->answer);
        m_pending.erase(next);
        answer();
    }
}

}  // namespace platform
