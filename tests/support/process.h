#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Another program, which is killed if it still runs when this goes.
class Process {
public:
    /// `prepare` runs in the new process, just before the program takes it over.
    explicit Process(const std::vector<std::string>& command, const std::function<void()>& prepare = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The exit status, or 128 plus the signal that ended it.
    int Wait();
    int Stop(int signal);

private:
    pid_t m_id = -1;
    std::optional<int> m_status;
};

/// Asks again and again, in real time. False when `condition` still doesn't hold after `timeout`.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::seconds timeout = std::chrono::seconds(60));
